# Fuzz targets for the readers of outside files: scene and prefab files, glTF models, story
# scripts, the save's rows and the ad configuration server's answer. Every build feeds each
# target's saved inputs (tests/fuzz/corpus/<name>: seeds and the inputs that once broke it) to it
# once, as a CTest test; the fuzz preset (clang, PRICKLY_FUZZ) links them with libFuzzer instead,
# for scripts/fuzz.sh. The engine's readers are reached as its white-box tests reach them.
set(PRICKLY_FUZZ_TARGETS
    "scene_file:FuzzSceneFile.cpp:engine_internals"
    "gltf:FuzzGltf.cpp:engine_internals"
    "story_script:FuzzStoryScript.cpp:game"
    "save_rows:FuzzSaveRows.cpp:engine_internals"
    "ad_config:FuzzAdConfig.cpp:game")

add_custom_target(fuzz_targets)
foreach(entry ${PRICKLY_FUZZ_TARGETS})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 source)
  list(GET parts 2 library)
  set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  if(PRICKLY_FUZZ)
    add_executable(fuzz_${name} tests/fuzz/${source})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} tests/fuzz/${source} tests/fuzz/ReplayCorpus.cpp)
    if(PRICKLY_TESTS)
      add_test(NAME fuzz.${name} COMMAND fuzz_${name} ${corpus})
    endif()
  endif()
  target_link_libraries(fuzz_${name} PRIVATE ${library})
  add_dependencies(fuzz_targets fuzz_${name})
endforeach()
