# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_carrying PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/actividades.h
  ${CMAKE_CURRENT_LIST_DIR}/preguntas.h ${CMAKE_CURRENT_LIST_DIR}/preguntas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_carry1.h ${CMAKE_CURRENT_LIST_DIR}/tabla_carry1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_carry2.h ${CMAKE_CURRENT_LIST_DIR}/tabla_carry2.cpp
)
target_sources(carpeta_carrying PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/actividades.h
  ${CMAKE_CURRENT_LIST_DIR}/carry1.h ${CMAKE_CURRENT_LIST_DIR}/carry1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carry2.h ${CMAKE_CURRENT_LIST_DIR}/carry2.cpp
)
