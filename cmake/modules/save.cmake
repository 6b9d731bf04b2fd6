# The save store's crash test kills a helper program that writes frames in a loop.
if(PRICKLY_TESTS AND TARGET engine_tests)
  add_executable(save_crash_writer tests/helpers/SaveCrashWriter.cpp)
  target_link_libraries(save_crash_writer PRIVATE engine)
  add_dependencies(engine_tests save_crash_writer)
  target_compile_definitions(engine_tests PRIVATE
    PRICKLY_SAVE_CRASH_WRITER="$<TARGET_FILE:save_crash_writer>")
endif()

# Costs of commits, flushes and opening a save (bench/save); run by hand, not by CTest.
find_package(benchmark CONFIG QUIET)
if(benchmark_FOUND)
  add_executable(save_bench bench/save/SaveStoreBench.cpp)
  target_link_libraries(save_bench PRIVATE engine SQLite::SQLite3 benchmark::benchmark_main)
endif()
