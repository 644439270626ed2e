# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_pushpull PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/actividades.h
  ${CMAKE_CURRENT_LIST_DIR}/preguntas.h ${CMAKE_CURRENT_LIST_DIR}/preguntas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_fuerzas.h ${CMAKE_CURRENT_LIST_DIR}/tabla_fuerzas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_push2.h ${CMAKE_CURRENT_LIST_DIR}/tabla_push2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_pull2.h ${CMAKE_CURRENT_LIST_DIR}/tabla_pull2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabla_pp1.h ${CMAKE_CURRENT_LIST_DIR}/tabla_pp1.cpp
)
target_sources(carpeta_pushpull PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/actividades.h
  ${CMAKE_CURRENT_LIST_DIR}/fuerzadosmanos.h ${CMAKE_CURRENT_LIST_DIR}/fuerzadosmanos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/push2.h ${CMAKE_CURRENT_LIST_DIR}/push2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pull2.h ${CMAKE_CURRENT_LIST_DIR}/pull2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pp1.h ${CMAKE_CURRENT_LIST_DIR}/pp1.cpp
)
