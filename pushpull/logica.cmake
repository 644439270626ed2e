# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_logica PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/preguntas.h ${CMAKE_CURRENT_LIST_DIR}/preguntas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_push2.h ${CMAKE_CURRENT_LIST_DIR}/tabla_push2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_pull2.h ${CMAKE_CURRENT_LIST_DIR}/tabla_pull2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_pp1.h ${CMAKE_CURRENT_LIST_DIR}/tabla_pp1.cpp
)
