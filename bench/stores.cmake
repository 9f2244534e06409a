# Cost of reading the game's own stores at start-up: the settings file with
# many names, the hi-score file with many sections; and the decisions file's save.
add_executable(bench_stores ${CMAKE_CURRENT_LIST_DIR}/StoresBench.cpp)
target_link_libraries(bench_stores PRIVATE game scores platform benchmark::benchmark)
