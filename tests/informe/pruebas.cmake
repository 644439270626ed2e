# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_informe.cpp LOCALES)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_ventanainforme.cpp WINDOWS)
target_link_libraries(tst_ventanainforme PRIVATE quilmar_disco)
