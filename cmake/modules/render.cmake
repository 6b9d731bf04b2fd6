# Window, renderer, input and UI. FreeType gives the UI its glyph metrics and bitmaps directly:
# layout needs exact unhinted advances and rasterising needs per-size bitmaps, neither of which
# SDL_ttf's surface-based interface serves.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(engine PUBLIC PkgConfig::FREETYPE)
