# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_exportar.cpp)
# The exports opened by LibreOffice Calc headless under the Spanish locale:
# slow to start the first time, so apart, with a time-out of its own.
add_test(NAME exportar_calc COMMAND tst_exportar abiertoPorCalc)
set_tests_properties(exportar_calc PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILMAR_CALC=1;${QUILMAR_MODULOS};${QUILMAR_LOCALE_ES}"
  SKIP_REGULAR_EXPRESSION "SKIP   : TstExportar::abiertoPorCalc" LABELS desktop TIMEOUT 300)
target_sources(tst_exportar PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../estudio/evaluaciones.h)
# The module that writes workbooks not found: the test runs from its own
# folder, where it is not.
if(QUILMAR_EXCEL_MODULE)
  target_compile_definitions(tst_exportar PRIVATE QUILMAR_EXCEL_MODULO)
  add_test(NAME exportar_sin_modulo COMMAND tst_exportar libroSinModulo)
  set_tests_properties(exportar_sin_modulo PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QUILMAR_LOCALE_ES}" LABELS logic)
endif()
