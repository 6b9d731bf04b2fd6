# The game for the browser (the `web` preset, Emscripten): one page, its script, its WebAssembly
# and the packed assets in build/web/. The libraries come from scripts/web/build-libs.sh
# (PRICKLY_WEB_LIBS), the generated assets from a desktop build (PRICKLY_HOST_ASSETS), since the
# asset tools run on the build machine. No tests are built here; the browser tests drive the page.
set(PRICKLY_WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "scripts/web/build-libs.sh output")
set(PRICKLY_HOST_ASSETS "${CMAKE_SOURCE_DIR}/build/debug/assets" CACHE PATH "a desktop build's generated assets")
foreach(needed "${PRICKLY_WEB_LIBS}/lib/libSDL2.a" "${PRICKLY_HOST_ASSETS}")
  if(NOT EXISTS "${needed}")
    message(FATAL_ERROR "${needed} is missing: build with scripts/web/build.sh")
  endif()
endforeach()

include(cmake/IncludeRoots.cmake)
set(web_dir ${CMAKE_SOURCE_DIR}/engine/platform/web)
set(web_flags -pthread -fexceptions)
add_compile_options(${web_flags})
add_link_options(${web_flags})

# Header-only libraries straight from the build machine's /usr/include, one link each, so the
# browser's C library headers are never mixed with the host's.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(name fmt glm nlohmann stb tiny_gltf.h)
  if(NOT EXISTS ${host_headers}/${name})
    file(CREATE_LINK /usr/include/${name} ${host_headers}/${name} SYMBOLIC)
  endif()
endforeach()

find_package(SDL2 CONFIG REQUIRED PATHS ${PRICKLY_WEB_LIBS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(SDL2_mixer CONFIG REQUIRED PATHS ${PRICKLY_WEB_LIBS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
add_library(prickly_deps INTERFACE)
# web/include first: it stands in for the desktop's GL loader and for <coroutine>.
target_include_directories(prickly_deps SYSTEM INTERFACE
  ${web_dir}/include ${host_headers} ${host_headers}/stb
  ${PRICKLY_WEB_LIBS}/include ${PRICKLY_WEB_LIBS}/include/bullet
  ${PRICKLY_WEB_LIBS}/include/freetype2 ${PRICKLY_WEB_LIBS}/include/recastnavigation)
target_compile_definitions(prickly_deps INTERFACE FMT_HEADER_ONLY)
target_link_directories(prickly_deps INTERFACE ${PRICKLY_WEB_LIBS}/lib)
target_link_libraries(prickly_deps INTERFACE SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static
  BulletDynamics BulletCollision LinearMath DetourCrowd Detour DetourTileCache Recast freetype sqlite3
  vorbisfile vorbis ogg)

# The desktop's HTTP transfer (cpp-httplib) and main loop give way to the browser's
# (engine/platform/web has both under the same names).
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/engine/net/HttpTransfer\\.cpp$|/engine/platform/MainLoop\\.cpp$")
add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC ${PRICKLY_ENGINE_PUBLIC_ROOT} PRIVATE ${PRICKLY_ENGINE_PRIVATE_ROOT})
target_link_libraries(engine PUBLIC prickly_deps)
# The page packs the assets under these folders of the browser's file system.
target_compile_definitions(engine PUBLIC PRICKLY_SOURCE_ASSETS="/assets/source"
  PRICKLY_GENERATED_ASSETS="/assets/generated")

file(GLOB_RECURSE ADKIT_SOURCES CONFIGURE_DEPENDS sdk/*.cpp)
add_library(adkits STATIC ${ADKIT_SOURCES})
target_include_directories(adkits PUBLIC ${PRICKLY_SDK_INCLUDE_ROOT})
target_link_libraries(adkits PUBLIC engine)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/game/main\\.cpp$")
add_library(game STATIC ${GAME_SOURCES})
target_include_directories(game PUBLIC ${PRICKLY_GAME_INCLUDE_ROOT})
target_link_libraries(game PUBLIC engine adkits)

add_executable(prickly-roam game/main.cpp)
target_link_libraries(prickly-roam PRIVATE game)
set(web_out ${CMAKE_BINARY_DIR})
set_target_properties(prickly-roam PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_out} SUFFIX ".js")
target_link_options(prickly-roam PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFETCH=1 -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAXIMUM_MEMORY=1073741824
  -sPTHREAD_POOL_SIZE=12 -sEXIT_RUNTIME=0
  # Runtime helpers that SDL's audio calls from its inline JavaScript (a file: "$" does not
  # survive the build tool's command line).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-functions.json
  -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_main,_prickly_probe
  "SHELL:--pre-js ${web_dir}/prickly-pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets/source"
  "SHELL:--preload-file ${PRICKLY_HOST_ASSETS}@/assets/generated"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/recipes")
# The packed assets are written by the link, so a changed asset links again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${PRICKLY_HOST_ASSETS}/* ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER web_assets EXCLUDE REGEX "/assets/recipes/")
set_property(TARGET prickly-roam APPEND PROPERTY LINK_DEPENDS ${web_dir}/prickly-pre.js ${web_assets})

# The page around the canvas, and a gzip copy of every file the page downloads: the server sends
# those to browsers that take gzip, and their sizes are the download's.
configure_file(${web_dir}/index.html ${web_out}/index.html COPYONLY)
set(web_files index.html prickly-roam.js prickly-roam.wasm prickly-roam.data prickly-roam.worker.js)
# The link writes the script's companions too; naming them lets their copies depend on them.
add_custom_command(TARGET prickly-roam POST_BUILD COMMAND ${CMAKE_COMMAND} -E true
  BYPRODUCTS ${web_out}/prickly-roam.wasm ${web_out}/prickly-roam.data ${web_out}/prickly-roam.worker.js)
set(web_compressed)
foreach(file ${web_files})
  add_custom_command(OUTPUT ${web_out}/${file}.gz
    COMMAND gzip -9 -k -f ${file}
    DEPENDS ${web_out}/${file}
    WORKING_DIRECTORY ${web_out}
    COMMENT "Compressing ${file}")
  list(APPEND web_compressed ${web_out}/${file}.gz)
endforeach()
add_custom_target(web_compressed ALL DEPENDS ${web_compressed})
