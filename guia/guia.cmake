# SPDX-License-Identifier: GPL-3.0-or-later
# The user guide inside the program: the README's user guide and the
# screenshots, carried as resources, read by a widget-free part and shown by
# a window.
target_sources(carpeta_guia PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guia.h ${CMAKE_CURRENT_LIST_DIR}/guia.cpp
)
target_sources(carpeta_guia PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ventanaguia.h ${CMAKE_CURRENT_LIST_DIR}/ventanaguia.cpp
)
file(GLOB quilmar_capturas_guia RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/docs/*.png)
qt_add_resources(carpeta_guia guia PREFIX /guia FILES README.md ${quilmar_capturas_guia})

# The guide's "Acerca de" line names this version.
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md acerca_de REGEX "^Quilmar [0-9]")
if(NOT acerca_de MATCHES "^Quilmar ${PROJECT_VERSION}\\. ")
  message(FATAL_ERROR "README.md: the line under \"Acerca de Quilmar\" does not name version ${PROJECT_VERSION}: ${acerca_de}")
endif()
