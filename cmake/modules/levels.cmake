# The built-in player plays every level, each from the save a player has on reaching it (every
# level before it won with three stars, the story stage and progress keys as playing leaves
# them), and must win it. seed_won_levels writes that save, so the 36 levels run independently
# and in parallel.
add_executable(seed_won_levels ${CMAKE_SOURCE_DIR}/tests/helpers/SeedWonLevels.cpp)
target_link_libraries(seed_won_levels PRIVATE game)

if(PRICKLY_TESTS)
  foreach(level RANGE 1 36)
    set(save_dir ${CMAKE_BINARY_DIR}/autoplay-save-${level})
    add_test(NAME autoplay.seed_save_${level} COMMAND seed_won_levels ${save_dir} ${level})
    set_tests_properties(autoplay.seed_save_${level} PROPERTIES FIXTURES_SETUP autoplay_save_${level})
    add_test(NAME autoplay.level_${level}
             COMMAND $<TARGET_FILE:prickly-roam> --headless --autoplay ${level} --save-dir ${save_dir})
    set_tests_properties(autoplay.level_${level} PROPERTIES
      FIXTURES_REQUIRED autoplay_save_${level}
      PASS_REGULAR_EXPRESSION "level ${level}: won in [0-9]+ s, [0-3] stars"
      FAIL_REGULAR_EXPRESSION "lost in")
  endforeach()
endif()
