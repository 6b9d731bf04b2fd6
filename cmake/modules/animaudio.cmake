# Animation and audio. Clip lengths of Ogg files are read with libvorbisfile (part of Debian's
# libvorbis-dev, already on the package list), so the silent backend knows them without a device.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(engine PRIVATE PkgConfig::VORBISFILE PkgConfig::VORBIS)

# The cost of the animation phase (bench/anim); run by hand, not by CTest.
find_package(benchmark CONFIG QUIET)
if(benchmark_FOUND)
  add_executable(anim_bench bench/anim/AnimatorBench.cpp)
  target_link_libraries(anim_bench PRIVATE engine benchmark::benchmark_main)
endif()
