# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pdemater.h ${CMAKE_CURRENT_LIST_DIR}/pdemater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/acciones.h ${CMAKE_CURRENT_LIST_DIR}/acciones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aplicacion.h ${CMAKE_CURRENT_LIST_DIR}/aplicacion.cpp ${CMAKE_CURRENT_LIST_DIR}/sesion.h
  ${CMAKE_CURRENT_LIST_DIR}/programa.h ${CMAKE_CURRENT_LIST_DIR}/programa.cpp
)
target_compile_definitions(carpeta_app PRIVATE QUILMAR_VERSION="${PROJECT_VERSION}")
