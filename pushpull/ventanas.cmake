# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_ventanas PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fuerzadosmanos.h ${CMAKE_CURRENT_LIST_DIR}/fuerzadosmanos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/push2.h ${CMAKE_CURRENT_LIST_DIR}/push2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pull2.h ${CMAKE_CURRENT_LIST_DIR}/pull2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pp1.h ${CMAKE_CURRENT_LIST_DIR}/pp1.cpp
)
