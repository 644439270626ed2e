# SPDX-License-Identifier: GPL-3.0-or-later
# A study of a thousand evaluations: saving, opening and sorting its table.
quilmar_bench_logica(quilmar_estudio ${CMAKE_CURRENT_LIST_DIR}/estudio.cpp)
