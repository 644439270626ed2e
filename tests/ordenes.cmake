# SPDX-License-Identifier: GPL-3.0-or-later
# `quilmar --version` and `quilmar --help` answer on the standard output and
# end with status 0 without a window: run with no display at all, a program
# that started its windows would fail to reach one.
#   cmake -DPROGRAMA=<quilmar> -DVERSION=<x.y.z> [-DEMULADOR=<list>] -P ordenes.cmake
set(ENV{QT_QPA_PLATFORM} xcb)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

function(comprobar opcion)
  execute_process(COMMAND ${EMULADOR} "${PROGRAMA}" ${opcion}
                  RESULT_VARIABLE estado OUTPUT_VARIABLE salida ERROR_VARIABLE errores
                  TIMEOUT 60)
  if(NOT estado STREQUAL "0")
    message(FATAL_ERROR "quilmar ${opcion} ended with ${estado}: ${salida}${errores}")
  endif()
  string(REPLACE "\r\n" "\n" salida "${salida}")
  foreach(esperado IN LISTS ARGN)
    string(FIND "${salida}" "${esperado}" donde)
    if(donde EQUAL -1)
      message(FATAL_ERROR "quilmar ${opcion} does not print \"${esperado}\":\n${salida}")
    endif()
  endforeach()
  message(STATUS "quilmar ${opcion}:\n${salida}")
endfunction()

comprobar(--version "Quilmar ${VERSION}\n" "GPL-3.0")
comprobar(--help "Uso: quilmar [ESTUDIO.quilmar]\n" "  --help     muestra esta ayuda y termina\n"
          "  --version  muestra la versión y termina\n")
