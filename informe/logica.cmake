# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_logica PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/informe.h ${CMAKE_CURRENT_LIST_DIR}/informe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdf.h ${CMAKE_CURRENT_LIST_DIR}/pdf.cpp
)
