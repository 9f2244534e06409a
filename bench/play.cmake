# The game dealing the same cards on every run, so that runs of
# scripts/play-memory.sh compare: vq_play_seeded is the program with a fixed
# seed in place of the time of day, and nothing else changed.
add_executable(vq_play_seeded ${PROJECT_SOURCE_DIR}/game/app/main.cpp)
target_link_libraries(vq_play_seeded PRIVATE game)
target_compile_definitions(vq_play_seeded PRIVATE VQ_APPLICATION_ID="${VQ_APPLICATION_ID}"
                                                  VQ_FIXED_SEED=20261221u)
