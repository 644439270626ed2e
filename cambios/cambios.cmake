# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_cambios PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cambios.h ${CMAKE_CURRENT_LIST_DIR}/cambios.cpp
)
