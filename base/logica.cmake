# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(quilmar_logica PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/registro.h
  ${CMAKE_CURRENT_LIST_DIR}/pregunta.h ${CMAKE_CURRENT_LIST_DIR}/pregunta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/traduccion.h ${CMAKE_CURRENT_LIST_DIR}/traduccion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carpeta.h ${CMAKE_CURRENT_LIST_DIR}/carpeta.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dibujos.h ${CMAKE_CURRENT_LIST_DIR}/dibujos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plataforma.h ${CMAKE_CURRENT_LIST_DIR}/plataforma_archivos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plataforma_procesos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escritura.h ${CMAKE_CURRENT_LIST_DIR}/escritura.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texto.h ${CMAKE_CURRENT_LIST_DIR}/texto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modulos.h ${CMAKE_CURRENT_LIST_DIR}/modulos.cpp
)
