# A release build of the game is what gets installed, so it is built for size where that costs no
# speed. The game layer and the ad kits (event handling, menus, JSON set-up: no per-frame hot
# loops) are optimised at -O2 and linked with link-time optimisation, which lets unused code and
# duplicate template code go; the engine, whose physics and scene loops run every frame, keeps
# -O3 without it (the workload benchmark measured both slower). Every function and datum sits in
# a section of its own so the final link can drop what nothing reaches.
include(CheckIPOSupported)
check_ipo_supported(RESULT PRICKLY_RELEASE_LTO OUTPUT lto_refused LANGUAGES CXX)
if(NOT PRICKLY_RELEASE_LTO)
  message(STATUS "link-time optimisation is not available (${lto_refused}): the release game is larger")
endif()

set(sectioned "$<$<CONFIG:Release>:-ffunction-sections;-fdata-sections>")
target_compile_options(engine PRIVATE "${sectioned}")
foreach(target game adkits prickly-roam)
  target_compile_options(${target} PRIVATE "${sectioned}" $<$<CONFIG:Release>:-O2>)
  set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ${PRICKLY_RELEASE_LTO})
endforeach()
target_link_options(prickly-roam PRIVATE "$<$<CONFIG:Release>:-O2;-Wl,--gc-sections>")
