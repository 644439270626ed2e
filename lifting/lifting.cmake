# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_lifting PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/actividades.h
  ${CMAKE_CURRENT_LIST_DIR}/preguntas.h ${CMAKE_CURRENT_LIST_DIR}/preguntas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_l2manos.h ${CMAKE_CURRENT_LIST_DIR}/tabla_l2manos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_l1mano.h ${CMAKE_CURRENT_LIST_DIR}/tabla_l1mano.cpp
)
target_sources(carpeta_lifting PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/actividades.h
  ${CMAKE_CURRENT_LIST_DIR}/l2manos.h ${CMAKE_CURRENT_LIST_DIR}/l2manos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/l1mano.h ${CMAKE_CURRENT_LIST_DIR}/l1mano.cpp
)
