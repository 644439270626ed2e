# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_ventanas PRIVATE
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
