# SPDX-License-Identifier: GPL-3.0-or-later
# Exports of a study for spreadsheets: the CSV file and the Excel workbook,
# written with libxlsxwriter (Debian's libxlsxwriter-dev; on Windows the
# cross build's own, found through the prefix path).
# pkg-config only for the machine's own build: a cross build's would be the
# build machine's.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(PC_XLSXWRITER QUIET xlsxwriter)
  endif()
endif()
find_path(XLSXWRITER_INCLUDE_DIR xlsxwriter.h HINTS ${PC_XLSXWRITER_INCLUDE_DIRS} REQUIRED)
find_library(XLSXWRITER_LIBRARY NAMES xlsxwriter libxlsxwriter HINTS ${PC_XLSXWRITER_LIBRARY_DIRS} REQUIRED)

target_sources(quilmar_logica PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tabla.h ${CMAKE_CURRENT_LIST_DIR}/tabla.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv.h ${CMAKE_CURRENT_LIST_DIR}/csv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/libro.h ${CMAKE_CURRENT_LIST_DIR}/libro.cpp
)
target_include_directories(quilmar_logica PRIVATE ${XLSXWRITER_INCLUDE_DIR})
target_link_libraries(quilmar_logica PRIVATE ${XLSXWRITER_LIBRARY})
# A static library (the Windows build's) brings its zip library's need of zlib.
if(XLSXWRITER_LIBRARY MATCHES "\\.a$" AND NOT XLSXWRITER_LIBRARY MATCHES "\\.dll\\.a$")
  find_package(ZLIB REQUIRED)
  target_link_libraries(quilmar_logica PRIVATE ZLIB::ZLIB)
endif()
