# The game program itself: it lists its options, refuses bad ones, fails without a first scene,
# and a headless run starts and ends by itself.
if(PRICKLY_TESTS)
  add_test(NAME game.help COMMAND prickly-roam --help)
  set_tests_properties(game.help PROPERTIES PASS_REGULAR_EXPRESSION "--autoplay N")
  add_test(NAME game.refuses_unknown_options COMMAND prickly-roam --frobnicate)
  set_tests_properties(game.refuses_unknown_options PROPERTIES WILL_FAIL TRUE)
  # A first scene that cannot be loaded leaves nothing to run: the game says so and fails.
  add_test(NAME game.missing_first_scene_fails
           COMMAND prickly-roam --headless --scene Nowhere --save-dir ${CMAKE_BINARY_DIR}/test-saves/no-scene)
  set_tests_properties(game.missing_first_scene_fails PROPERTIES WILL_FAIL TRUE)
  add_test(NAME game.headless_run_ends_by_itself
           COMMAND prickly-roam --headless --quit-after 2 --save-dir ${CMAKE_BINARY_DIR}/test-saves/headless)
endif()
