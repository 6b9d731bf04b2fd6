# Window, renderer, input and UI (the engine's libraries are listed in cmake/Dependencies.cmake).

# The showcase scene: a window to look at, and the frame the display test checks.
add_executable(render_showcase tests/helpers/RenderShowcase.cpp tests/helpers/ShowcaseScene.cpp)
target_link_libraries(render_showcase PRIVATE engine shot_window)
target_compile_definitions(render_showcase PRIVATE PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
add_dependencies(render_showcase assets)

# What the engine sees of a real window: screen size, resizes, the back button.
add_executable(display_check tests/helpers/DisplayCheck.cpp)
target_link_libraries(display_check PRIVATE engine SDL2::SDL2)

# Tests that need a display run under xvfb-run with Mesa's software renderer; they are skipped
# cleanly on a machine without xvfb-run.
if(PRICKLY_TESTS)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME render.showcase_screenshot
      COMMAND ${CMAKE_COMMAND} -DXVFB_RUN=${XVFB_RUN} -DSHOWCASE=$<TARGET_FILE:render_showcase>
              -DSHOT=${CMAKE_BINARY_DIR}/showcase.png -P ${CMAKE_SOURCE_DIR}/tests/helpers/CheckShowcaseShot.cmake)
    add_test(NAME render.display_check COMMAND ${XVFB_RUN} -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:display_check>)
    add_test(NAME render.game_screenshot
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:prickly-roam> --screenshot
              ${CMAKE_BINARY_DIR}/game.png --at 0.2 --save-dir ${CMAKE_BINARY_DIR}/test-saves/screenshot)
    prickly_window_tests(render.showcase_screenshot render.game_screenshot render.display_check)
  else()
    add_test(NAME render.showcase_screenshot COMMAND ${CMAKE_COMMAND} -E echo "xvfb-run is missing: skipped")
    set_tests_properties(render.showcase_screenshot PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
  endif()
endif()

# One frame of the showcase scene, headless and drawn (run by hand: xvfb-run -a build/<preset>/render_bench).
find_package(benchmark CONFIG QUIET)
if(benchmark_FOUND)
  add_executable(render_bench bench/render/FrameBench.cpp tests/helpers/ShowcaseScene.cpp)
  target_include_directories(render_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/helpers)
  target_link_libraries(render_bench PRIVATE engine benchmark::benchmark_main)
  target_compile_definitions(render_bench PRIVATE PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
endif()
