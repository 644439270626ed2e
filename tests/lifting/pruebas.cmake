quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_l2manos.cpp WINDOWS)
