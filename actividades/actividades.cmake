# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_actividades PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/actividades.h
  ${CMAKE_CURRENT_LIST_DIR}/evaluacion.h ${CMAKE_CURRENT_LIST_DIR}/evaluacion.cpp
)
