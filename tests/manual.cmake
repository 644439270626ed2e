# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page, laid out narrow, breaks no word with a hyphen: groff
# would split Spanish words with English rules.
#   cmake -DPAGINA=<quilmar.1> -P manual.cmake
find_program(GROFF groff REQUIRED)
execute_process(COMMAND ${GROFF} -man -Tutf8 -rLL=40n -P-cbou "${PAGINA}"
                RESULT_VARIABLE estado OUTPUT_VARIABLE texto ERROR_VARIABLE errores)
if(NOT estado EQUAL 0 OR NOT errores STREQUAL "")
  message(FATAL_ERROR "groff: ${estado} ${errores}")
endif()
string(REGEX MATCHALL "[^\n]*[a-zñáéíóú](‐|-)\n" partidas "${texto}")
if(partidas)
  message(FATAL_ERROR "words broken with a hyphen:\n${partidas}")
endif()
