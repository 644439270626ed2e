# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_informe.cpp LOCALES)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_ventanainforme.cpp WINDOWS)
target_link_libraries(tst_ventanainforme PRIVATE quilmar_disco)
# Its print dialog, as the user sees it: Qt's, from the print support.
target_link_libraries(tst_ventanainforme PRIVATE Qt6::PrintSupport)
target_compile_definitions(tst_ventanainforme PRIVATE
  QUILMAR_SUFIJO_MODULO_ESPERADO="${CMAKE_SHARED_MODULE_SUFFIX}")
# The module that shows the print dialog not found: the test runs from its
# own folder, where it is not.
if(QUILMAR_PRINT_MODULE)
  target_compile_definitions(tst_ventanainforme PRIVATE QUILMAR_IMPRESION_MODULO)
  add_test(NAME imprimir_sin_modulo COMMAND tst_ventanainforme imprimirSinModulo)
  set_tests_properties(imprimir_sin_modulo PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QUILMAR_LOCALE_ES}" LABELS windows)
endif()
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_fotosinforme.cpp WINDOWS)
target_sources(tst_fotosinforme PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../estudio/dialogos.h ${CMAKE_CURRENT_LIST_DIR}/../estudio/dialogos.cpp)
