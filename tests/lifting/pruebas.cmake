# quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_NAME.cpp WINDOWS)
