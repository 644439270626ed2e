# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_estudio PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/estudio.h ${CMAKE_CURRENT_LIST_DIR}/estudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/medida.h
  ${CMAKE_CURRENT_LIST_DIR}/plan.h ${CMAKE_CURRENT_LIST_DIR}/plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archivo.h ${CMAKE_CURRENT_LIST_DIR}/archivo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bloqueo.h ${CMAKE_CURRENT_LIST_DIR}/bloqueo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resumen.h ${CMAKE_CURRENT_LIST_DIR}/resumen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modelo.h ${CMAKE_CURRENT_LIST_DIR}/modelo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modeloplan.h ${CMAKE_CURRENT_LIST_DIR}/modeloplan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control.h ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recuperacion.h ${CMAKE_CURRENT_LIST_DIR}/recuperacion.cpp
)
target_sources(carpeta_estudio PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ventanaestudio.h ${CMAKE_CURRENT_LIST_DIR}/ventanaestudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preguntasventana.h ${CMAKE_CURRENT_LIST_DIR}/preguntasventana.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ventanaplan.h ${CMAKE_CURRENT_LIST_DIR}/ventanaplan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ventanafotos.h ${CMAKE_CURRENT_LIST_DIR}/ventanafotos.cpp
)
