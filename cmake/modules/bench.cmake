# bench/workload: the neutral level workload on the engine's scene, physics and navigation.
add_executable(workload bench/workload/main.cpp bench/workload/Workload.cpp)
target_link_libraries(workload PRIVATE engine)
target_compile_definitions(workload PRIVATE
  PRICKLY_DEFAULT_WORKLOAD="${CMAKE_SOURCE_DIR}/../shared/bench/workload.json")
set_target_properties(workload PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
