# The game's low-poly models. modelgen (tools/modelgen) turns each recipe under
# assets/recipes/models/ into Models/<same path>.glb in the generated assets; recipes under lib/
# are shared parts that other recipes include, not models of their own. A depfile per model makes
# a change to an included recipe rebuild exactly the models that use it.
set(MODEL_RECIPE_ROOT ${CMAKE_SOURCE_DIR}/assets/recipes/models)

file(GLOB MODELGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/modelgen/*.cpp)
list(FILTER MODELGEN_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(modelgen_core STATIC ${MODELGEN_SOURCES})
target_include_directories(modelgen_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/modelgen)
target_link_libraries(modelgen_core PUBLIC engine_base nlohmann_json::nlohmann_json glm::glm TinyGLTF::TinyGLTF PkgConfig::STB)
# The build runs modelgen for every model and preview; optimised even in Debug it renders the
# contact sheet in about a second instead of several (debug symbols stay).
target_compile_options(modelgen_core PRIVATE -O2)
add_executable(modelgen ${CMAKE_SOURCE_DIR}/tools/modelgen/main.cpp)
target_link_libraries(modelgen PRIVATE modelgen_core)

file(GLOB_RECURSE MODEL_RECIPES CONFIGURE_DEPENDS ${MODEL_RECIPE_ROOT}/*.json)
list(FILTER MODEL_RECIPES EXCLUDE REGEX "^${MODEL_RECIPE_ROOT}/lib/")
set(MODEL_OUTPUTS)
foreach(recipe ${MODEL_RECIPES})
  file(RELATIVE_PATH relative ${MODEL_RECIPE_ROOT} ${recipe})
  string(REGEX REPLACE "\\.json$" ".glb" model_path ${relative})
  set(output ${PRICKLY_GENERATED_ASSETS}/Models/${model_path})
  set(depfile ${CMAKE_BINARY_DIR}/modelgen-deps/${relative}.d)
  add_custom_command(
    OUTPUT ${output}
    COMMAND modelgen build ${recipe} ${output} --depfile ${depfile}
    DEPENDS modelgen ${recipe}
    DEPFILE ${depfile}
    COMMENT "Building model Models/${model_path}"
    VERBATIM)
  list(APPEND MODEL_OUTPUTS ${output})
endforeach()
add_custom_target(models DEPENDS ${MODEL_OUTPUTS})
add_dependencies(assets models)

# Contact sheets to look at (not game assets): every model in its rest pose with each build, and
# on demand (target model_clip_sheet) four frames of every clip of every animated model.
set(MODEL_PREVIEW_DIR ${CMAKE_BINARY_DIR}/model-previews)
add_custom_command(
  OUTPUT ${MODEL_PREVIEW_DIR}/contact_sheet.png
  COMMAND modelgen sheet ${MODEL_PREVIEW_DIR}/contact_sheet.png ${PRICKLY_GENERATED_ASSETS}/Models
  DEPENDS modelgen ${MODEL_OUTPUTS}
  COMMENT "Rendering the model contact sheet into ${MODEL_PREVIEW_DIR}"
  VERBATIM)
add_custom_target(model_previews ALL DEPENDS ${MODEL_PREVIEW_DIR}/contact_sheet.png)
add_custom_target(model_clip_sheet
  COMMAND modelgen sheet ${MODEL_PREVIEW_DIR}/clips_sheet.png ${PRICKLY_GENERATED_ASSETS}/Models --clips
  DEPENDS modelgen models
  COMMENT "Rendering every clip into ${MODEL_PREVIEW_DIR}/clips_sheet.png"
  VERBATIM)

if(PRICKLY_TESTS)
  file(GLOB_RECURSE MODELGEN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/modelgen/*.cpp)
  add_executable(modelgen_tests ${MODELGEN_TEST_SOURCES})
  target_link_libraries(modelgen_tests PRIVATE modelgen_core GTest::gtest_main GTest::gmock)
  target_compile_definitions(modelgen_tests PRIVATE
    MODELGEN_EXECUTABLE="$<TARGET_FILE:modelgen>"
    MODELGEN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/modelgen"
    MODEL_RECIPE_ROOT="${MODEL_RECIPE_ROOT}")
  add_dependencies(modelgen_tests modelgen)
  gtest_discover_tests(modelgen_tests DISCOVERY_TIMEOUT 60)

  # Every generated model must pass the Khronos glTF validator (tools/gltf-validate, installed by
  # scripts/setup.sh). A deliberately broken file checks that the validator run can fail at all.
  find_program(NODE_EXECUTABLE node)
  if(NODE_EXECUTABLE)
    set(GLTF_VALIDATE ${CMAKE_SOURCE_DIR}/tools/gltf-validate/validate.js)
    add_test(NAME models.gltf_validator COMMAND ${NODE_EXECUTABLE} ${GLTF_VALIDATE} ${PRICKLY_GENERATED_ASSETS}/Models)
    add_test(NAME models.gltf_validator_rejects_broken_file
             COMMAND ${NODE_EXECUTABLE} ${GLTF_VALIDATE} ${CMAKE_SOURCE_DIR}/tests/fixtures/gltf-validate)
    set_tests_properties(models.gltf_validator_rejects_broken_file PROPERTIES
      PASS_REGULAR_EXPRESSION "FAIL broken_accessor\\.gltf: [1-9][0-9]* error")
  else()
    message(WARNING "node not found: the glTF validator test of the models is not registered")
  endif()
endif()
