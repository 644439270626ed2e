# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(carpeta_fotos PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/foto.h ${CMAKE_CURRENT_LIST_DIR}/fotos.h ${CMAKE_CURRENT_LIST_DIR}/fotos.cpp
)
target_link_libraries(carpeta_fotos PUBLIC Qt6::Core Qt6::Gui)
