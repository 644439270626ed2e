# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_logica PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cambios.h ${CMAKE_CURRENT_LIST_DIR}/cambios.cpp
)
