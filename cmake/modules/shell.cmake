# The launch as a player sees it, for the screenshots of the README: the loading screen, the hub
# it leads to and the level map (run by hand: xvfb-run -a build/<preset>/home_screenshots --out DIR).
add_executable(home_screenshots tests/helpers/HomeScreenshots.cpp)
target_link_libraries(home_screenshots PRIVATE game shot_window)
add_dependencies(home_screenshots assets)

# contrastcheck measures the contrast of the text in screenshots (the README's, after new ones
# are taken):  build/<preset>/contrastcheck --assets assets docs/screenshots/*.png
# Screenshots taken with PRICKLY_SCREENSHOT_TEXT=1 carry the boxes of their text, which it measures.
add_library(contrast_core STATIC ${CMAKE_SOURCE_DIR}/tools/contrast/TextContrast.cpp ${CMAKE_SOURCE_DIR}/tools/contrast/Screenshot.cpp)
target_include_directories(contrast_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/contrast)
target_link_libraries(contrast_core PUBLIC nlohmann_json::nlohmann_json PkgConfig::STB)
add_executable(contrastcheck ${CMAKE_SOURCE_DIR}/tools/contrast/main.cpp)
target_link_libraries(contrastcheck PRIVATE contrast_core engine_base)
if(PRICKLY_TESTS)
  file(GLOB_RECURSE CONTRAST_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/contrast/*.cpp)
  add_executable(contrast_tests ${CONTRAST_TEST_SOURCES})
  target_link_libraries(contrast_tests PRIVATE contrast_core GTest::gtest_main)
  gtest_discover_tests(contrast_tests DISCOVERY_TIMEOUT 60)
endif()
