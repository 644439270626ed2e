# SPDX-License-Identifier: GPL-3.0-or-later
# The study files' MIME type as the desktop sees it: update-mime-database
# reads the package's XML into a scratch folder and a .quilmar name maps to
# the type the desktop entry opens. Run by CTest:
#   cmake -DUPDATE_MIME=<update-mime-database> -DXML=<file> -DTEMPORAL=<scratch> -P mime.cmake
file(REMOVE_RECURSE "${TEMPORAL}")
file(MAKE_DIRECTORY "${TEMPORAL}/packages")
configure_file("${XML}" "${TEMPORAL}/packages/quilmar.xml" COPYONLY)
execute_process(COMMAND "${UPDATE_MIME}" -V "${TEMPORAL}"
                RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT resultado EQUAL 0 OR salida MATCHES "[Ee]rror|[Ww]arning|[Ii]nvalid")
  message(FATAL_ERROR "update-mime-database refuses the MIME type:\n${salida}")
endif()
file(STRINGS "${TEMPORAL}/globs2" globos REGEX "quilmar")
if(NOT globos MATCHES "application/x-quilmar-estudio:\\*\\.quilmar")
  message(FATAL_ERROR "*.quilmar is not application/x-quilmar-estudio: ${globos}")
endif()
file(STRINGS "${TEMPORAL}/subclasses" padres REGEX "quilmar")
if(NOT padres MATCHES "application/x-quilmar-estudio application/json")
  message(FATAL_ERROR "the study type is not a kind of JSON: ${padres}")
endif()
file(REMOVE_RECURSE "${TEMPORAL}")
