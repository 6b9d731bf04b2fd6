# The save store's crash test kills a helper program that writes frames in a loop.
if(PRICKLY_TESTS AND TARGET engine_tests)
  add_executable(save_crash_writer tests/helpers/SaveCrashWriter.cpp)
  target_link_libraries(save_crash_writer PRIVATE engine)
  add_dependencies(engine_tests save_crash_writer)
  target_compile_definitions(engine_tests PRIVATE
    PRICKLY_SAVE_CRASH_WRITER="$<TARGET_FILE:save_crash_writer>")
endif()
