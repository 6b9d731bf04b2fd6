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

# Tests that open a window: under the sanitizers they share one list of the leaks that the GL
# driver, the X libraries and D-Bus keep until exit, so the leak checker still watches our code.
# Mesa unloads its driver before the leak check, which leaves the driver's leaks without a name to
# match; loading the driver at start keeps it in place (the sanitizer's own library then no longer
# comes first, which it would otherwise refuse).
find_file(PRICKLY_MESA_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri
          NO_DEFAULT_PATH DOC "Mesa's driver, kept loaded in window tests under the sanitizers")
function(prickly_window_tests)
  if(NOT PRICKLY_SANITIZE)
    return()
  endif()
  set(environment "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/window-leaks.supp:print_suppressions=0")
  if(PRICKLY_MESA_DRIVER)
    list(APPEND environment "ASAN_OPTIONS=verify_asan_link_order=0" "LD_PRELOAD=${PRICKLY_MESA_DRIVER}")
  endif()
  set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
