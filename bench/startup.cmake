# Start-up measurement: the bare Qt window the game is compared with, and the
# probe that times a program's first painted frame from the X server
# (scripts/bench-startup.sh runs both).
add_executable(vq_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup/BareWindow.cpp)
target_link_libraries(vq_bare_window PRIVATE Qt6::Widgets Qt6::Multimedia)
add_executable(vq_firstframe ${CMAKE_CURRENT_LIST_DIR}/startup/FirstFrameProbe.cpp)
target_link_libraries(vq_firstframe PRIVATE X11::X11)
