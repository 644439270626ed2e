# SPDX-License-Identifier: GPL-3.0-or-later
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_archivo_estudio.cpp LOCALES)
target_link_libraries(tst_archivo_estudio PRIVATE quilmar_disco)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_estudio.cpp WINDOWS)
# A second copy of the program, on the same study, is the program itself.
target_compile_definitions(tst_estudio PRIVATE QUILMAR_PROGRAMA="$<TARGET_FILE:quilmar>")
target_link_libraries(tst_estudio PRIVATE quilmar_disco Qt6::PrintSupport)
add_dependencies(tst_estudio quilmar)
target_sources(tst_estudio PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialogos.h ${CMAKE_CURRENT_LIST_DIR}/dialogos.cpp ${CMAKE_CURRENT_LIST_DIR}/evaluaciones.h)
target_sources(tst_archivo_estudio PRIVATE ${CMAKE_CURRENT_LIST_DIR}/evaluaciones.h)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_recuperacion.cpp WINDOWS)
target_link_libraries(tst_recuperacion PRIVATE quilmar_disco)
target_sources(tst_recuperacion PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialogos.h ${CMAKE_CURRENT_LIST_DIR}/dialogos.cpp)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_plan.cpp LOCALES)
target_sources(tst_plan PRIVATE ${CMAKE_CURRENT_LIST_DIR}/evaluaciones.h)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_ventanaplan.cpp WINDOWS)
target_sources(tst_ventanaplan PRIVATE ${CMAKE_CURRENT_LIST_DIR}/evaluaciones.h)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_comprobar.cpp WINDOWS)
target_sources(tst_comprobar PRIVATE ${CMAKE_CURRENT_LIST_DIR}/evaluaciones.h
  ${CMAKE_CURRENT_LIST_DIR}/dialogos.h ${CMAKE_CURRENT_LIST_DIR}/dialogos.cpp)
quilmar_test(${CMAKE_CURRENT_LIST_DIR}/tst_ventanafotos.cpp WINDOWS)
target_sources(tst_ventanafotos PRIVATE ${CMAKE_CURRENT_LIST_DIR}/evaluaciones.h)
