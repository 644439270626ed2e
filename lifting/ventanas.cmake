# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_ventanas PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/l2manos.h ${CMAKE_CURRENT_LIST_DIR}/l2manos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/l1mano.h ${CMAKE_CURRENT_LIST_DIR}/l1mano.cpp
)
