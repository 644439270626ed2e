# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_base PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/registro.h ${CMAKE_CURRENT_LIST_DIR}/descriptor.h
  ${CMAKE_CURRENT_LIST_DIR}/pregunta.h ${CMAKE_CURRENT_LIST_DIR}/pregunta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/traduccion.h ${CMAKE_CURRENT_LIST_DIR}/traduccion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carpeta.h ${CMAKE_CURRENT_LIST_DIR}/carpeta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dibujos.h ${CMAKE_CURRENT_LIST_DIR}/dibujos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plataforma.h ${CMAKE_CURRENT_LIST_DIR}/plataforma_archivos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plataforma_procesos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escritura.h ${CMAKE_CURRENT_LIST_DIR}/escritura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texto.h ${CMAKE_CURRENT_LIST_DIR}/texto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modulos.h ${CMAKE_CURRENT_LIST_DIR}/modulos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plataforma.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accesible.h ${CMAKE_CURRENT_LIST_DIR}/accesible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controles.h ${CMAKE_CURRENT_LIST_DIR}/controles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/estilo.h ${CMAKE_CURRENT_LIST_DIR}/estilo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/linea.h ${CMAKE_CURRENT_LIST_DIR}/linea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grupoopciones.h ${CMAKE_CURRENT_LIST_DIR}/grupoopciones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opcion.h ${CMAKE_CURRENT_LIST_DIR}/opcion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cuadrodibujo.h ${CMAKE_CURRENT_LIST_DIR}/cuadrodibujo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archivos.h ${CMAKE_CURRENT_LIST_DIR}/archivos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ventanas.h ${CMAKE_CURRENT_LIST_DIR}/ventanas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ventanapasos.h ${CMAKE_CURRENT_LIST_DIR}/ventanapasos.cpp
)
target_link_libraries(carpeta_base PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
target_compile_definitions(carpeta_base PRIVATE
  QUILMAR_PICTURE_DIR="${QUILMAR_PICTURE_DIR}"
  QUILMAR_PICTURES_FROM_BIN="${QUILMAR_PICTURES_FROM_BIN}"
  QUILMAR_MODULOS_FROM_BIN="${QUILMAR_MODULES_FROM_BIN}"
  QUILMAR_SUFIJO_MODULO="${CMAKE_SHARED_MODULE_SUFFIX}")
# On X11 desktops the windows give the window manager two hints Qt does not.
if(UNIX AND NOT APPLE)
  find_path(XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
  find_library(XCB_LIBRARY xcb REQUIRED)
  target_include_directories(carpeta_base PRIVATE ${XCB_INCLUDE_DIR})
  target_link_libraries(carpeta_base PRIVATE ${XCB_LIBRARY})
  target_compile_definitions(carpeta_base PRIVATE QUILMAR_X11)
endif()
