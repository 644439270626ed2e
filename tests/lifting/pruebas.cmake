# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_l2manos.cpp WINDOWS)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_l1mano.cpp WINDOWS)
