# Animation and audio (the engine's libraries are listed in cmake/Dependencies.cmake).

# The cost of the animation phase (bench/anim); run by hand, not by CTest.
find_package(benchmark CONFIG QUIET)
if(benchmark_FOUND)
  add_executable(anim_bench bench/anim/AnimatorBench.cpp)
  target_link_libraries(anim_bench PRIVATE engine benchmark::benchmark_main)
endif()
