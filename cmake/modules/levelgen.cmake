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
target_link_libraries(levelgen PRIVATE levelgen_core)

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
