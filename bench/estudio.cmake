# SPDX-License-Identifier: GPL-3.0-or-later
# A study of a thousand evaluations: saving, opening and sorting its table.
quilmar_bench_logica(quilmar_estudio ${CMAKE_CURRENT_LIST_DIR}/estudio.cpp)
# A study of 200 evaluations with a photo each: saving and opening it.
quilmar_bench_logica(quilmar_estudio_fotos ${CMAKE_CURRENT_LIST_DIR}/fotos.cpp)
