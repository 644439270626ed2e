# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_results PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/formato.h ${CMAKE_CURRENT_LIST_DIR}/formato.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carga.h ${CMAKE_CURRENT_LIST_DIR}/carga.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textos.h ${CMAKE_CURRENT_LIST_DIR}/textos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/redaccion.h ${CMAKE_CURRENT_LIST_DIR}/redaccion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/respuestas.h ${CMAKE_CURRENT_LIST_DIR}/respuestas.cpp
)
