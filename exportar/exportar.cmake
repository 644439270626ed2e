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
if(WIN32)
  set(modulo_por_omision OFF)
else()
  set(modulo_por_omision ON)
endif()
option(QUILMAR_EXCEL_MODULE "Write Excel workbooks from a module loaded when first needed" ${modulo_por_omision})

target_sources(quilmar_logica PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tabla.h ${CMAKE_CURRENT_LIST_DIR}/tabla.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv.h ${CMAKE_CURRENT_LIST_DIR}/csv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/libro.h ${CMAKE_CURRENT_LIST_DIR}/libro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escritor.h
)
if(QUILMAR_EXCEL_MODULE)
  set(escritor quilmar_excel)
  add_library(quilmar_excel MODULE ${CMAKE_CURRENT_LIST_DIR}/escritor.cpp)
  target_include_directories(quilmar_excel PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(quilmar_excel PRIVATE Qt6::Core)
  target_compile_definitions(quilmar_excel PRIVATE QUILMAR_EXCEL_MODULO)
  # Whatever links the logic has the module built too: the program, the
  # tests, the benchmarks.
  add_dependencies(quilmar_logica quilmar_excel)
  # quilmar_excel.so beside the built program, where it looks.
  set_target_properties(quilmar_excel PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(WIN32)
    set(QUILMAR_INSTALL_MODULE_DIR .)
    set(QUILMAR_MODULES_FROM_BIN .)
  else()
    # Two folders down: a module no other program links, for which the
    # Debian package must not run ldconfig (CPack adds that call for files
    # in lib/ and its direct subfolders).
    set(QUILMAR_INSTALL_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/quilmar/modulos")
    file(RELATIVE_PATH QUILMAR_MODULES_FROM_BIN
         "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/quilmar/modulos")
  endif()
  target_compile_definitions(quilmar_logica PRIVATE QUILMAR_EXCEL_MODULO
    QUILMAR_MODULOS_FROM_BIN="${QUILMAR_MODULES_FROM_BIN}"
    QUILMAR_SUFIJO_MODULO="${CMAKE_SHARED_MODULE_SUFFIX}")
else()
  set(escritor quilmar_logica)
  target_sources(quilmar_logica PRIVATE ${CMAKE_CURRENT_LIST_DIR}/escritor.cpp)
endif()
target_include_directories(${escritor} PRIVATE ${XLSXWRITER_INCLUDE_DIR})
target_link_libraries(${escritor} PRIVATE ${XLSXWRITER_LIBRARY})
# A static library (the Windows build's) brings its zip library's need of zlib.
if(XLSXWRITER_LIBRARY MATCHES "\\.a$" AND NOT XLSXWRITER_LIBRARY MATCHES "\\.dll\\.a$")
  find_package(ZLIB REQUIRED)
  target_link_libraries(${escritor} PRIVATE ZLIB::ZLIB)
endif()
