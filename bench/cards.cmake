# Cost of loading a deck and of drawing one card with our raster operations,
# against a plain memory copy and against QPainter's raster operations.
add_executable(bench_cards ${CMAKE_CURRENT_LIST_DIR}/CardsBench.cpp)
target_link_libraries(bench_cards PRIVATE cards platform Qt6::Gui benchmark::benchmark)
target_compile_definitions(bench_cards PRIVATE VQ_PROGRAM_DIR="${VQ_PROGRAM_DIR}")
add_dependencies(bench_cards vq_cardsets)

# Converting a desktop card theme into a deck folder.
add_executable(bench_themes ${CMAKE_CURRENT_LIST_DIR}/ThemeBench.cpp)
target_link_libraries(bench_themes PRIVATE cards platform Qt6::Gui benchmark::benchmark)
