# Window, renderer, input and UI. FreeType gives the UI its glyph metrics and bitmaps directly:
# layout needs exact unhinted advances and rasterising needs per-size bitmaps, neither of which
# SDL_ttf's surface-based interface serves.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(engine PUBLIC PkgConfig::FREETYPE)

# The showcase scene: a window to look at, and the frame the display test checks.
add_executable(render_showcase tests/helpers/RenderShowcase.cpp tests/helpers/ShowcaseScene.cpp)
target_link_libraries(render_showcase PRIVATE engine)
target_compile_definitions(render_showcase PRIVATE PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
add_dependencies(render_showcase assets)
