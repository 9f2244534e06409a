# What reaches the X server, measured from outside the program:
#   vq_bare_window  a bare Qt window of the game's shape, the start-up floor;
#   vq_firstframe   times a program's first painted frame (scripts/bench-startup.sh);
#   vq_screenwatch  grabs the screen where the cards move (scripts/deal-pacing.sh)
#                   and where a window's outline animation ends (e2e_table_size);
#   vq_wakelatency  how late a sleeping thread wakes, beside it under load.
add_executable(vq_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup/BareWindow.cpp)
target_link_libraries(vq_bare_window PRIVATE Qt6::Widgets)
add_executable(vq_firstframe ${CMAKE_CURRENT_LIST_DIR}/screen/FirstFrameProbe.cpp)
target_link_libraries(vq_firstframe PRIVATE X11::X11)
add_executable(vq_screenwatch ${CMAKE_CURRENT_LIST_DIR}/screen/ScreenWatch.cpp)
target_link_libraries(vq_screenwatch PRIVATE X11::X11 X11::Xext)
add_executable(vq_wakelatency ${CMAKE_CURRENT_LIST_DIR}/screen/WakeLatency.cpp)
