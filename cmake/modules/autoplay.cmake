# The built-in player's results on a save: a second run shows what the first saved, and a run told
# to lose ends on the lose card, whose home button leaves the level without saving anything.
add_test(NAME autoplay.second_run_shows_saved_progress
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:prickly-roam> -DLEVEL=1
                 -DSAVE_DIR=${CMAKE_BINARY_DIR}/autoplay-save-twice
                 -P ${CMAKE_SOURCE_DIR}/tests/helpers/AutoplaySecondRun.cmake)

set(lose_save_dir ${CMAKE_BINARY_DIR}/autoplay-save-lose)
add_test(NAME autoplay.fresh_save_lose COMMAND ${CMAKE_COMMAND} -E rm -rf ${lose_save_dir})
set_tests_properties(autoplay.fresh_save_lose PROPERTIES FIXTURES_SETUP autoplay_save_lose)
add_test(NAME autoplay.play_to_lose
         COMMAND $<TARGET_FILE:prickly-roam> --headless --autoplay 1 --play-to-lose --then home --save-dir ${lose_save_dir})
set_tests_properties(autoplay.play_to_lose PROPERTIES
  FIXTURES_REQUIRED autoplay_save_lose
  PASS_REGULAR_EXPRESSION "level 1: lost in [0-9]+ s\nsaved: level1 = absent, Level1 = absent, Fertilizer = absent \\(\\+0\\), Heart = absent \\(\\+0\\)\nscene HomeOne"
  FAIL_REGULAR_EXPRESSION "won in")

# The cost of one simulated frame of the shipped levels under the built-in player (bench/autoplay);
# run by hand, not by CTest: build/<preset>/bench/level_frame_bench [FIRST [LAST]].
add_executable(level_frame_bench bench/autoplay/main.cpp bench/autoplay/FrameSamples.cpp
               bench/autoplay/InstructionCounter.cpp)
target_link_libraries(level_frame_bench PRIVATE game)
set_target_properties(level_frame_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(level_frame_bench assets)

# The built-in player starts as a launch does: the loading scene, the ad network chosen, the home
# hub of a later launch, then the level.
set(launch_save_dir ${CMAKE_BINARY_DIR}/autoplay-save-launch)
add_test(NAME autoplay.seed_launch_save COMMAND seed_won_levels ${launch_save_dir} 5)
set_tests_properties(autoplay.seed_launch_save PROPERTIES FIXTURES_SETUP autoplay_save_launch)
add_test(NAME autoplay.launches_through_the_loading_scene
         COMMAND $<TARGET_FILE:prickly-roam> --headless --verbose --autoplay 5 --save-dir ${launch_save_dir})
set_tests_properties(autoplay.launches_through_the_loading_scene PROPERTIES
  FIXTURES_REQUIRED autoplay_save_launch
  PASS_REGULAR_EXPRESSION "scene: Loading\n(.*\n)*ad network: [A-Za-z]+ (.*\n)*scene: HomeOne\n(.*\n)*scene: 5\n(.*\n)*level 5: won in")
