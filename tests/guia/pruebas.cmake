# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_guia.cpp)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_ventanaguia.cpp WINDOWS)
target_compile_definitions(tst_guia PRIVATE QUILMAR_FUENTE_README="${PROJECT_SOURCE_DIR}/README.md")
