# What the screenshot programs share (tests/helpers/ShotWindow.h): the engine started, its window
# opened, frames run and the PNG written, so each program holds only the moments it shows.
add_library(shot_window STATIC tests/helpers/ShotWindow.cpp)
target_link_libraries(shot_window PUBLIC engine test_include_root)
