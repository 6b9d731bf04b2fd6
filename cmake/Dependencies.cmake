# Every third-party library comes from Debian's packages (packages.txt); prickly_deps carries them.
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
find_package(ZLIB REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
endforeach()

add_library(prickly_deps INTERFACE)
# Compressed data files ("<name>.gz", as cmake --install writes them) are read where zlib is linked.
target_compile_definitions(prickly_deps INTERFACE PRICKLY_HAS_ZLIB=1)
target_include_directories(prickly_deps INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(prickly_deps INTERFACE
  SDL2::SDL2 SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf glm::glm TinyGLTF::TinyGLTF
  nlohmann_json::nlohmann_json fmt::fmt SQLite::SQLite3 ICU::uc ZLIB::ZLIB
  PkgConfig::STB PkgConfig::EPOXY PkgConfig::BULLET PkgConfig::HTTPLIB
  ${RECAST_DetourCrowd_LIBRARY} ${RECAST_Detour_LIBRARY} ${RECAST_DetourTileCache_LIBRARY}
  ${RECAST_Recast_LIBRARY} Threads::Threads)
