# Every third-party library comes from Debian's packages (packages.txt). The engine links them in
# two lists: what its public headers use (a target that includes an engine header needs these too),
# and what only its own sources use (hidden from everything above the engine; a static library
# still carries them to the final link).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(TinyGLTF CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
# Clip lengths of Ogg files are read with libvorbisfile (part of libvorbis-dev), so the silent
# audio backend knows them without a device.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
# FreeType gives the UI its glyph metrics and bitmaps directly: layout needs exact unhinted
# advances and rasterising needs per-size bitmaps, neither of which SDL_ttf's surface-based
# interface serves.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(recast_detour INTERFACE)
target_include_directories(recast_detour INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast_detour INTERFACE
  ${RECAST_DetourCrowd_LIBRARY} ${RECAST_Detour_LIBRARY} ${RECAST_DetourTileCache_LIBRARY}
  ${RECAST_Recast_LIBRARY})

set(PRICKLY_ENGINE_PUBLIC_LIBS glm::glm nlohmann_json::nlohmann_json fmt::fmt)
set(PRICKLY_ENGINE_PRIVATE_LIBS
  SDL2::SDL2 SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf PkgConfig::EPOXY PkgConfig::FREETYPE
  TinyGLTF::TinyGLTF PkgConfig::STB PkgConfig::BULLET recast_detour SQLite::SQLite3
  PkgConfig::HTTPLIB ICU::uc PkgConfig::VORBISFILE PkgConfig::VORBIS Threads::Threads)
