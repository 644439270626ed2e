# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_ventanas PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/eleccionunidad.h ${CMAKE_CURRENT_LIST_DIR}/eleccionunidad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ventanainforme.h ${CMAKE_CURRENT_LIST_DIR}/ventanainforme.cpp
)
