# The unit and scenario tests: one binary for the engine, one for the game, each found by CTest.
# Tests that need a helper program or a display add their own targets in a module file of their own.
if(PRICKLY_TESTS)
  find_package(GTest REQUIRED)

  file(GLOB_RECURSE ENGINE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/engine/*.cpp)
  if(ENGINE_TEST_SOURCES)
    add_executable(engine_tests ${ENGINE_TEST_SOURCES})
    target_link_libraries(engine_tests PRIVATE engine_internals test_include_root GTest::gtest_main GTest::gmock)
    target_compile_definitions(engine_tests PRIVATE
      PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
    gtest_discover_tests(engine_tests DISCOVERY_TIMEOUT 60)
  endif()

  file(GLOB_RECURSE GAME_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/game/*.cpp)
  if(GAME_TEST_SOURCES)
    add_executable(game_tests ${GAME_TEST_SOURCES})
    target_link_libraries(game_tests PRIVATE game test_include_root GTest::gtest_main GTest::gmock)
    target_compile_definitions(game_tests PRIVATE
      PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
    add_dependencies(game_tests assets)
    gtest_discover_tests(game_tests DISCOVERY_TIMEOUT 60)
  endif()
endif()
