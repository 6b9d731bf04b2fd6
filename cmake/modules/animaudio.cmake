# Animation and audio. Clip lengths of Ogg files are read with libvorbisfile (part of Debian's
# libvorbis-dev, already on the package list), so the silent backend knows them without a device.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(engine PRIVATE PkgConfig::VORBISFILE PkgConfig::VORBIS)
