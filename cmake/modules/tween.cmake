# Benchmarks of the tween library (not part of the test suite): build target bench_tween.
find_package(benchmark CONFIG QUIET)
if(benchmark_FOUND)
  add_executable(bench_tween EXCLUDE_FROM_ALL bench/engine/tween/TweenBench.cpp)
  target_link_libraries(bench_tween PRIVATE engine benchmark::benchmark_main)
endif()
