# Card table benchmarks: animation steps, the stack, background rebuilds. They
# run on the small card set the table tests write.
if(TARGET table_test_fixture)
    add_executable(bench_table ${CMAKE_CURRENT_LIST_DIR}/TableBench.cpp)
    target_link_libraries(bench_table PRIVATE table table_test_fixture benchmark::benchmark
        Qt6::Widgets)
    target_include_directories(bench_table PRIVATE ${PROJECT_SOURCE_DIR})
endif()
