# Story and tutorial: a helper that plays a fresh install's first level and its story in a window
# with a player's taps and writes a moment of it to a PNG (the README's screenshots come from it):
#   xvfb-run -a -s "-screen 0 1920x1080x24" build/<preset>/story_shots --shot dialogue --language zh --out d.png
add_executable(story_shots tests/helpers/StoryShots.cpp)
target_link_libraries(story_shots PRIVATE game shot_window)
add_dependencies(story_shots assets)

if(PRICKLY_TESTS AND XVFB_RUN)
  add_test(NAME story.first_level_shot
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:story_shots> --shot hints --language en
            --out ${CMAKE_BINARY_DIR}/story-hints.png)
  prickly_window_tests(story.first_level_shot)
endif()
