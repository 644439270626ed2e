# SPDX-License-Identifier: GPL-3.0-or-later
# A study of a thousand evaluations: saving, opening and sorting its table.
qt_add_executable(quilmar_estudio ${CMAKE_CURRENT_LIST_DIR}/estudio.cpp)
target_link_libraries(quilmar_estudio PRIVATE quilmar_logica)
set_target_properties(quilmar_estudio PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(BUILD_TESTING)
  add_test(NAME bench_quilmar_estudio COMMAND quilmar_estudio --rapido)
  set_tests_properties(bench_quilmar_estudio PROPERTIES TIMEOUT 60 LABELS logic)
endif()
