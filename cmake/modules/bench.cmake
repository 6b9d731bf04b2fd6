# bench/workload: the neutral level workload on the engine's scene, physics and navigation.
add_executable(workload bench/workload/main.cpp bench/workload/Workload.cpp)
target_link_libraries(workload PRIVATE engine)
# The workload file lives beside the checkout; a worktree elsewhere points at it here, or passes
# the file as the program's argument.
set(PRICKLY_WORKLOAD_FILE "${CMAKE_SOURCE_DIR}/../shared/bench/workload.json" CACHE FILEPATH
  "The workload description that bench/workload runs when given no argument")
target_compile_definitions(workload PRIVATE PRICKLY_DEFAULT_WORKLOAD="${PRICKLY_WORKLOAD_FILE}")
set_target_properties(workload PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# bench/physics: one physics step and one crowd update of 30 agents on a level-sized scene.
find_package(benchmark CONFIG QUIET)
if(benchmark_FOUND)
  add_executable(physics_bench bench/physics/StepBench.cpp)
  target_link_libraries(physics_bench PRIVATE engine benchmark::benchmark_main)
  set_target_properties(physics_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()

# bench/level_render: a shipped level drawn in a window, frame limiter off (run under xvfb-run).
add_executable(level_render bench/level_render/main.cpp bench/autoplay/FrameSamples.cpp)
target_link_libraries(level_render PRIVATE game)
set_target_properties(level_render PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(level_render assets)

# bench/window_floor: the engine's window, context and shader programs with nothing (or one cube)
# drawn, the floor under level_render's peak memory (run under xvfb-run).
add_executable(window_floor bench/window_floor/main.cpp)
target_link_libraries(window_floor PRIVATE engine)
set_target_properties(window_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
