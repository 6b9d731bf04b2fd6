# Include roots that hold a single link each, so that code writes "engine/scene/Scene.h" while no
# include path reaches a folder it should not (the engine's cannot reach game/, the game's cannot
# reach tests/).
#
# The engine's contract is engine/include/engine/, on the include path of whatever links the
# engine. The engine-private root links to engine/ itself, so the engine's own sources (and its
# white-box tests) also reach the headers that sit beside the sources, under the same names.
set(PRICKLY_ENGINE_PUBLIC_ROOT ${CMAKE_SOURCE_DIR}/engine/include)
set(PRICKLY_ENGINE_PRIVATE_ROOT ${CMAKE_BINARY_DIR}/include/engine-root)
set(PRICKLY_GAME_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/game-root)
set(PRICKLY_SDK_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/sdk-root)
set(PRICKLY_TESTS_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include/tests-root)
# engine/base, below the engine, on its own: what the asset tools include without the engine.
set(PRICKLY_ENGINE_BASE_ROOT ${CMAKE_BINARY_DIR}/include/base-root)
foreach(pair "engine-root/engine:engine" "game-root/game:game" "sdk-root/sdk:sdk" "tests-root/tests:tests"
             "base-root/engine/base:engine/include/engine/base")
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 link)
  list(GET parts 1 folder)
  get_filename_component(link_dir ${CMAKE_BINARY_DIR}/include/${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_dir} ${CMAKE_SOURCE_DIR}/${folder})
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/include/${link})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/include/${link} SYMBOLIC)
  endif()
endforeach()

# Test support ("tests/engine/support/LogCapture.h", "tests/game/home/HubTest.h") for the test
# programs and the helpers that share their fixtures.
add_library(test_include_root INTERFACE)
target_include_directories(test_include_root INTERFACE ${PRICKLY_TESTS_INCLUDE_ROOT})
