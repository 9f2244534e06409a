# The strategy trainer: judging one decision, and the drill's closest calls
# worked out at its first start.
add_executable(bench_trainer ${CMAKE_CURRENT_LIST_DIR}/TrainerBench.cpp)
target_link_libraries(bench_trainer PRIVATE game benchmark::benchmark)
