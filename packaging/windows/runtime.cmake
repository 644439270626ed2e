# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows build with mingw-w64: the libraries the program needs beside it
# besides Qt's (QUILMAR_WINDOWS_RUNTIME: the compiler's runtime and zlib,
# which the Excel export needs), and, when cross-built, Wine to run the
# tests and tools, finding those and Qt's libraries where they are
# (tests/con_wine.sh).
set(QUILMAR_WINDOWS_RUNTIME)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not have ${runtime}")
  endif()
  get_filename_component(runtime_path "${runtime_path}" REALPATH)
  list(APPEND QUILMAR_WINDOWS_RUNTIME "${runtime_path}")
endforeach()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(wine_paths "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  foreach(runtime IN LISTS QUILMAR_WINDOWS_RUNTIME)
    get_filename_component(runtime_dir "${runtime}" DIRECTORY)
    list(APPEND wine_paths "${runtime_dir}")
  endforeach()
  list(REMOVE_DUPLICATES wine_paths)
  set(CMAKE_CROSSCOMPILING_EMULATOR sh "${PROJECT_SOURCE_DIR}/tests/con_wine.sh")
  foreach(path IN LISTS wine_paths)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --ruta "${path}")
  endforeach()
  # Headless, Qt reads the fonts of one folder and knows no Arial: Liberation
  # Sans, which has Arial's metrics, alone there is what every Arial gets.
  find_path(QUILMAR_LIBERATION_SANS LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(GLOB sans "${QUILMAR_LIBERATION_SANS}/LiberationSans-*.ttf")
  file(COPY ${sans} DESTINATION "${CMAKE_BINARY_DIR}/fuentes-wine")
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --fuentes "${CMAKE_BINARY_DIR}/fuentes-wine" --)
endif()
