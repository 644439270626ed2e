# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_cambios.cpp)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_probar_cambio.cpp WINDOWS)
target_sources(tst_probar_cambio PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/estudio/dialogos.h ${PROJECT_SOURCE_DIR}/tests/estudio/dialogos.cpp)
