# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_logica PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/preguntas.h ${CMAKE_CURRENT_LIST_DIR}/preguntas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_carry1.h ${CMAKE_CURRENT_LIST_DIR}/tabla_carry1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_carry2.h ${CMAKE_CURRENT_LIST_DIR}/tabla_carry2.cpp
)
