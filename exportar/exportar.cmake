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

# The library and the OpenSSL library it links weigh 1.6 MiB of memory from
# the start, for an export seldom used: by default (not on Windows, where the
# library is linked in statically) the part that writes workbooks is a module
# of its own, loaded when the first workbook is written.
option(QUILMAR_EXCEL_MODULE "Write Excel workbooks from a module loaded when first needed" ${QUILMAR_MODULOS_POR_OMISION})

target_sources(carpeta_exportar PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tabla.h ${CMAKE_CURRENT_LIST_DIR}/tabla.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv.h ${CMAKE_CURRENT_LIST_DIR}/csv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/libro.h ${CMAKE_CURRENT_LIST_DIR}/libro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escritor.h
)
if(QUILMAR_EXCEL_MODULE)
  set(escritor quilmar_excel)
  quilmar_modulo(quilmar_excel ${CMAKE_CURRENT_LIST_DIR}/escritor.cpp QUILMAR_EXCEL_MODULO carpeta_exportar Qt6::Core)
else()
  set(escritor carpeta_exportar)
  target_sources(carpeta_exportar PRIVATE ${CMAKE_CURRENT_LIST_DIR}/escritor.cpp)
endif()
target_include_directories(${escritor} PRIVATE ${XLSXWRITER_INCLUDE_DIR})
target_link_libraries(${escritor} PRIVATE ${XLSXWRITER_LIBRARY})
# A static library (the Windows build's) brings its zip library's need of zlib.
if(XLSXWRITER_LIBRARY MATCHES "\\.a$" AND NOT XLSXWRITER_LIBRARY MATCHES "\\.dll\\.a$")
  find_package(ZLIB REQUIRED)
  target_link_libraries(${escritor} PRIVATE ZLIB::ZLIB)
endif()
target_compile_definitions(carpeta_exportar PRIVATE QUILMAR_VERSION="${PROJECT_VERSION}")
