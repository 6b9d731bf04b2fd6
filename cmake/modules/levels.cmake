# The built-in player plays the shipped levels from a fresh save; each must be won.
foreach(level 1 2 3 4)
  set(save_dir ${CMAKE_BINARY_DIR}/autoplay-save-${level})
  add_test(NAME autoplay.fresh_save_${level} COMMAND ${CMAKE_COMMAND} -E rm -rf ${save_dir})
  set_tests_properties(autoplay.fresh_save_${level} PROPERTIES FIXTURES_SETUP autoplay_save_${level})
  add_test(NAME autoplay.level_${level}
           COMMAND $<TARGET_FILE:prickly-roam> --headless --autoplay ${level} --save-dir ${save_dir})
  set_tests_properties(autoplay.level_${level} PROPERTIES
    FIXTURES_REQUIRED autoplay_save_${level}
    PASS_REGULAR_EXPRESSION "level ${level}: won in [0-9]+ s, [0-3] stars"
    FAIL_REGULAR_EXPRESSION "lost in")
endforeach()
