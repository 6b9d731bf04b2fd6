# bindcheck builds every shipped scene and prefab as the game's loader does and fails the build
# on a button, toggle or slider bound to an operation that cannot run (target, component or
# operation missing), and on level or home controls bound otherwise than its operation table.
file(GLOB BINDCHECK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bindcheck/*.cpp)
list(FILTER BINDCHECK_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(bindcheck_core STATIC ${BINDCHECK_SOURCES})
target_include_directories(bindcheck_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/bindcheck)
target_link_libraries(bindcheck_core PUBLIC game)
add_executable(bindcheck ${CMAKE_SOURCE_DIR}/tools/bindcheck/main.cpp)
target_link_libraries(bindcheck PRIVATE bindcheck_core)

# Every scene of the source assets and of the level table, and every prefab.
set(BOUND_FILES)
file(GLOB BOUND_SOURCE_SCENES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
list(FILTER BOUND_SOURCE_SCENES EXCLUDE REGEX "/build\\.json$")
foreach(scene ${BOUND_SOURCE_SCENES})
  get_filename_component(name ${scene} NAME_WE)
  list(APPEND BOUND_FILES "scenes/${name}")
endforeach()
foreach(level RANGE 5 36)
  list(APPEND BOUND_FILES "scenes/${level}")
endforeach()
file(GLOB_RECURSE BOUND_PREFABS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Prefabs/*.json)
foreach(prefab ${BOUND_PREFABS})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/assets ${prefab})
  string(REGEX REPLACE "\\.json$" "" relative "${relative}")
  list(APPEND BOUND_FILES "${relative}")
endforeach()
list(REMOVE_DUPLICATES BOUND_FILES)

set(BINDCHECK_STAMP ${CMAKE_BINARY_DIR}/bindcheck.stamp)
add_custom_command(
  OUTPUT ${BINDCHECK_STAMP}
  COMMAND bindcheck --stamp ${BINDCHECK_STAMP} ${BOUND_FILES}
  DEPENDS bindcheck ${GENERATED_LEVEL_SCENES} ${BOUND_SOURCE_SCENES} ${BOUND_PREFABS}
  COMMENT "Checking the bindings of every scene and prefab"
  VERBATIM)
add_custom_target(binding_check ALL DEPENDS ${BINDCHECK_STAMP})
add_dependencies(binding_check level_scenes)

if(PRICKLY_TESTS)
  file(GLOB_RECURSE BINDCHECK_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/bindcheck/*.cpp)
  add_executable(bindcheck_tests ${BINDCHECK_TEST_SOURCES})
  target_link_libraries(bindcheck_tests PRIVATE bindcheck_core GTest::gtest_main GTest::gmock)
  target_compile_definitions(bindcheck_tests PRIVATE BINDCHECK_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/bindcheck")
  add_dependencies(bindcheck_tests level_scenes)
  gtest_discover_tests(bindcheck_tests DISCOVERY_TIMEOUT 60)
  # The tool itself: a misbound level fails it with a message naming file, object and binding.
  add_test(NAME bindcheck.fails_on_a_misbound_level
           COMMAND bindcheck --root ${CMAKE_SOURCE_DIR}/tests/fixtures/bindcheck Prefabs/SkinOfferOnGetAds)
  set_tests_properties(bindcheck.fails_on_a_misbound_level PROPERTIES WILL_FAIL TRUE)
  add_test(NAME bindcheck.names_file_object_and_binding
           COMMAND bindcheck --root ${CMAKE_SOURCE_DIR}/tests/fixtures/bindcheck Prefabs/SkinOfferOnGetAds)
  set_tests_properties(bindcheck.names_file_object_and_binding PROPERTIES
    PASS_REGULAR_EXPRESSION "bindcheck: Prefabs/SkinOfferOnGetAds: 'Level/Objects/Canvas/GetPanel/Get' should call ButtonControl.Get, but calls ButtonControl.GetAds")
endif()

# A helper that plays into a real level in a window and writes a moment of it to a PNG (the
# README's enemy-bar and in-level help screenshots come from it):
#   xvfb-run -a -s "-screen 0 1920x1080x24" build/<preset>/level_shots --shot help --out help.png
add_executable(level_shots ${CMAKE_SOURCE_DIR}/tests/helpers/LevelShots.cpp)
target_link_libraries(level_shots PRIVATE game shot_window)
add_dependencies(level_shots assets)
