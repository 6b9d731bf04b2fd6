# Input recordings: a random player's recording for soak runs, and the game replaying one headless
# from a fresh save to its end (the run ends a second after the last event).
add_executable(input_monkey tests/helpers/InputMonkeyMain.cpp)
target_link_libraries(input_monkey PRIVATE engine)

if(PRICKLY_TESTS)
  set(monkey_dir ${CMAKE_BINARY_DIR}/test-saves/monkey)
  add_test(NAME replay.fresh_monkey_save COMMAND ${CMAKE_COMMAND} -E rm -rf ${monkey_dir})
  add_test(NAME replay.write_monkey_tape
           COMMAND input_monkey --seed 5 --seconds 120 --out ${CMAKE_BINARY_DIR}/monkey.json)
  set_tests_properties(replay.fresh_monkey_save replay.write_monkey_tape PROPERTIES FIXTURES_SETUP replay_monkey)
  set_tests_properties(replay.write_monkey_tape PROPERTIES DEPENDS replay.fresh_monkey_save)
  add_test(NAME replay.monkey_run
           COMMAND $<TARGET_FILE:prickly-roam> --headless --replay ${CMAKE_BINARY_DIR}/monkey.json
                   --ad-config http://127.0.0.1:9 --ad-kit-first fill=always --ad-kit-second fill=always
                   --save-dir ${monkey_dir})
  set_tests_properties(replay.monkey_run PROPERTIES FIXTURES_REQUIRED replay_monkey)
endif()
