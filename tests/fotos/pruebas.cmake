# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_fotos.cpp)
target_sources(tst_fotos PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../estudio/evaluaciones.h)
