# Benchmarks of scene and prefab files: reading on the loading thread, building on the main
# thread. Not part of the test suite; run build/<preset>/data_bench.
find_package(benchmark CONFIG QUIET)
if(benchmark_FOUND)
  add_executable(data_bench bench/engine/data/SceneLoadBench.cpp)
  target_link_libraries(data_bench PRIVATE engine benchmark::benchmark_main)
  set_target_properties(data_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
