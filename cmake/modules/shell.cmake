# The launch as a player sees it, for the screenshots of the README: the loading screen, the hub
# it leads to and the level map (run by hand: xvfb-run -a build/<preset>/home_screenshots --out DIR).
add_executable(home_screenshots tests/helpers/HomeScreenshots.cpp)
target_link_libraries(home_screenshots PRIVATE game shot_window)
add_dependencies(home_screenshots assets)

# contrastcheck measures the contrast of the text in screenshots (the README's, after new ones
# are taken):  build/<preset>/contrastcheck --assets assets docs/screenshots/*.png
add_executable(contrastcheck ${CMAKE_SOURCE_DIR}/tools/contrast/main.cpp ${CMAKE_SOURCE_DIR}/tools/contrast/TextContrast.cpp)
target_link_libraries(contrastcheck PRIVATE engine_base nlohmann_json::nlohmann_json PkgConfig::STB)
