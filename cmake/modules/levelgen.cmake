# Levels 5 to 36 are generated: tools/levelgen reads the level table (assets/levels/, one file per
# chapter) and writes scenes/<N>.json into the generated assets, which the asset roots search
# before assets/. Optimised even in Debug, like modelgen, so a table edit rebuilds in a blink.
set(LEVEL_TABLE_ROOT ${CMAKE_SOURCE_DIR}/assets/levels)
file(GLOB LEVEL_TABLE_FILES CONFIGURE_DEPENDS ${LEVEL_TABLE_ROOT}/*.json)

file(GLOB LEVELGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/levelgen/*.cpp)
list(FILTER LEVELGEN_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(levelgen_core STATIC ${LEVELGEN_SOURCES})
target_include_directories(levelgen_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/levelgen)
target_link_libraries(levelgen_core PUBLIC nlohmann_json::nlohmann_json glm::glm)
target_compile_options(levelgen_core PRIVATE -O2)
add_executable(levelgen ${CMAKE_SOURCE_DIR}/tools/levelgen/main.cpp)
target_link_libraries(levelgen PRIVATE levelgen_core engine_base)

set(GENERATED_LEVEL_SCENES)
foreach(level RANGE 5 36)
  list(APPEND GENERATED_LEVEL_SCENES ${PRICKLY_GENERATED_ASSETS}/scenes/${level}.json)
endforeach()
add_custom_command(
  OUTPUT ${GENERATED_LEVEL_SCENES}
  COMMAND levelgen ${LEVEL_TABLE_ROOT} ${PRICKLY_GENERATED_ASSETS}/scenes
  # levelgen leaves unchanged scenes alone; touching them keeps the outputs newer than the table.
  COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_LEVEL_SCENES}
  DEPENDS levelgen ${LEVEL_TABLE_FILES}
  COMMENT "Generating levels 5-36 from the level table"
  VERBATIM)
add_custom_target(level_scenes DEPENDS ${GENERATED_LEVEL_SCENES})
add_dependencies(assets level_scenes)

# levelcheck loads every level through the engine and the game's components and fails the build
# when one has no goal tagged "Water", no way to it on the baked navigation mesh (a boss gate
# counts as open; the boss itself must be reachable), or quest tasks that are missing or cannot
# be earned.
file(GLOB LEVELCHECK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/levelcheck/*.cpp)
list(FILTER LEVELCHECK_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(levelcheck_core STATIC ${LEVELCHECK_SOURCES})
target_include_directories(levelcheck_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/levelcheck)
target_link_libraries(levelcheck_core PUBLIC game)
add_executable(levelcheck ${CMAKE_SOURCE_DIR}/tools/levelcheck/main.cpp)
target_link_libraries(levelcheck PRIVATE levelcheck_core)

set(CHECKED_LEVELS)
foreach(level RANGE 1 36)
  list(APPEND CHECKED_LEVELS ${level})
endforeach()
file(GLOB SOURCE_LEVEL_SCENES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
file(GLOB_RECURSE LEVEL_PREFABS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Prefabs/*.json)
set(LEVELCHECK_STAMP ${CMAKE_BINARY_DIR}/levelcheck.stamp)
add_custom_command(
  OUTPUT ${LEVELCHECK_STAMP}
  COMMAND levelcheck --stamp ${LEVELCHECK_STAMP} ${CHECKED_LEVELS}
  DEPENDS levelcheck ${GENERATED_LEVEL_SCENES} ${SOURCE_LEVEL_SCENES} ${LEVEL_PREFABS}
  COMMENT "Checking levels 1-36: goal, way to it, quest tasks"
  VERBATIM)
add_custom_target(level_check ALL DEPENDS ${LEVELCHECK_STAMP})
# The levels load their prefabs and models as the game does, so everything generated comes first.
add_dependencies(level_check assets)

if(PRICKLY_TESTS)
  file(GLOB_RECURSE LEVELCHECK_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/levelcheck/*.cpp)
  add_executable(levelcheck_tests ${LEVELCHECK_TEST_SOURCES})
  target_link_libraries(levelcheck_tests PRIVATE levelcheck_core GTest::gtest_main)
  target_compile_definitions(levelcheck_tests PRIVATE LEVELCHECK_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/levelcheck")
  add_dependencies(levelcheck_tests assets)
  gtest_discover_tests(levelcheck_tests DISCOVERY_TIMEOUT 60)
  # The tool itself: a broken level fails it with a message naming level and fault.
  add_test(NAME levelcheck.fails_on_a_broken_level
           COMMAND levelcheck --root ${CMAKE_SOURCE_DIR}/tests/fixtures/levelcheck sound no_water)
  set_tests_properties(levelcheck.fails_on_a_broken_level PROPERTIES
    WILL_FAIL TRUE)
  add_test(NAME levelcheck.names_level_and_fault
           COMMAND levelcheck --root ${CMAKE_SOURCE_DIR}/tests/fixtures/levelcheck no_water)
  set_tests_properties(levelcheck.names_level_and_fault PROPERTIES
    PASS_REGULAR_EXPRESSION "levelcheck: level no_water: no goal: no object is tagged \"Water\"")
endif()

if(PRICKLY_TESTS)
  file(GLOB_RECURSE LEVELGEN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/levelgen/*.cpp)
  add_executable(levelgen_tests ${LEVELGEN_TEST_SOURCES})
  target_link_libraries(levelgen_tests PRIVATE levelgen_core GTest::gtest_main)
  gtest_discover_tests(levelgen_tests DISCOVERY_TIMEOUT 60)
endif()
