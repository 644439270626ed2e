# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_exportar.cpp)
# The exports opened by LibreOffice Calc headless under the Spanish locale:
# slow to start the first time, so apart, with a time-out of its own.
add_test(NAME exportar_calc COMMAND tst_exportar abiertoPorCalc)
set_tests_properties(exportar_calc PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILMAR_CALC=1;${QUILMAR_LOCALE_ES}"
  SKIP_REGULAR_EXPRESSION "SKIP   : TstExportar::abiertoPorCalc" LABELS desktop TIMEOUT 300)
target_sources(tst_exportar PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../estudio/evaluaciones.h)
