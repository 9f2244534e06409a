# The exact value of every play: the worst hand on two full decks.
add_executable(bench_advice ${CMAKE_CURRENT_LIST_DIR}/AdviceBench.cpp)
target_link_libraries(bench_advice PRIVATE game_advice benchmark::benchmark)
