# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_ventanas PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/carry1.h ${CMAKE_CURRENT_LIST_DIR}/carry1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carry2.h ${CMAKE_CURRENT_LIST_DIR}/carry2.cpp
)
