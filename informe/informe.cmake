# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_informe PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/informe.h ${CMAKE_CURRENT_LIST_DIR}/informe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdf.h ${CMAKE_CURRENT_LIST_DIR}/pdf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documento.h ${CMAKE_CURRENT_LIST_DIR}/documento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panelfotos.h ${CMAKE_CURRENT_LIST_DIR}/panelfotos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eleccionunidad.h ${CMAKE_CURRENT_LIST_DIR}/eleccionunidad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ventanainforme.h ${CMAKE_CURRENT_LIST_DIR}/ventanainforme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/impresion.h ${CMAKE_CURRENT_LIST_DIR}/impresion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogoimprimir.h
)

# Qt's print support weighs 0.2 MiB of memory from the start, for a dialog
# seldom opened: by default (not on Windows) the print dialog is a module of
# its own, loaded when the user first prints.
option(QUILMAR_PRINT_MODULE "Show the print dialog from a module loaded when first needed" ${QUILMAR_MODULOS_POR_OMISION})
if(QUILMAR_PRINT_MODULE)
  quilmar_modulo(quilmar_impresion ${CMAKE_CURRENT_LIST_DIR}/dialogoimprimir.cpp
                 QUILMAR_IMPRESION_MODULO carpeta_informe Qt6::PrintSupport)
else()
  target_sources(carpeta_informe PRIVATE ${CMAKE_CURRENT_LIST_DIR}/dialogoimprimir.cpp)
  target_link_libraries(carpeta_informe PUBLIC Qt6::PrintSupport)
endif()
target_compile_definitions(carpeta_informe PRIVATE QUILMAR_VERSION="${PROJECT_VERSION}")
