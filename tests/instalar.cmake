# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build tree into fresh prefixes and checks the installed program
# finds its pictures there: the probe SONDA goes beside the installed program
# and runs from another folder. Run by CTest:
#   cmake -DCOMPILACION=<build tree> -DCONFIG=<configuration> -DBINDIR=bin
#         -DCARPETA_DIBUJOS=share/quilmar/pictures -DPROGRAMA=quilmar
#         -DSONDA=<probe> -DTEMPORAL=<scratch folder> -P instalar.cmake

file(REMOVE_RECURSE "${TEMPORAL}")
file(MAKE_DIRECTORY "${TEMPORAL}/trabajo")

set(prefijos "${TEMPORAL}/usr" "${TEMPORAL}/Programas de José/Quilmar 0.1")
foreach(prefijo IN LISTS prefijos)
  message(STATUS "Installing into ${prefijo}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${COMPILACION}" --config "${CONFIG}"
            --prefix "${prefijo}"
    RESULT_VARIABLE resultado OUTPUT_QUIET)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${resultado}")
  endif()

  if(NOT EXISTS "${prefijo}/${BINDIR}/${PROGRAMA}")
    message(FATAL_ERROR "the program is not installed in ${prefijo}/${BINDIR}")
  endif()
  if(EXISTS "${prefijo}/${BINDIR}/pictures")
    message(FATAL_ERROR "pictures installed beside the program, in ${prefijo}/${BINDIR}")
  endif()
  file(GLOB instalados RELATIVE "${prefijo}/${CARPETA_DIBUJOS}" "${prefijo}/${CARPETA_DIBUJOS}/*")
  list(LENGTH instalados cuantos)
  if(cuantos EQUAL 0)
    message(FATAL_ERROR "no pictures in ${prefijo}/${CARPETA_DIBUJOS}")
  endif()

  file(COPY "${SONDA}" DESTINATION "${prefijo}/${BINDIR}")
  get_filename_component(sonda "${SONDA}" NAME)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "QUILMAR_PREFIJO=${prefijo}"
            "${prefijo}/${BINDIR}/${sonda}"
    WORKING_DIRECTORY "${TEMPORAL}/trabajo"
    RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "the installed program does not find its pictures in ${prefijo}")
  endif()
endforeach()
file(REMOVE_RECURSE "${TEMPORAL}")
