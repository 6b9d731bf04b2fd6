#!/usr/bin/env bash
# Builds the game's C and C++ libraries for the browser from Debian's own sources, once, into a
# cache folder (default build/web-libs): src/ holds the unpacked sources, prefix/ the installed
# headers, static libraries and CMake files. A library whose stamp names the same source version
# and flags is not built again, so a second web build starts at once.
#
# The header-only libraries (glm, nlohmann-json, stb, tinygltf, fmt) are used from /usr/include as
# they are. Everything is compiled with -pthread: the game's worker threads become web workers.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cache=${1:-$top/build/web-libs}
mkdir -p "$cache/src" "$cache/build"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
jobs=$(nproc)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

flags="-O2 -pthread"
# Bumped by hand when a library's configuration below changes.
recipe=1

# Debian source package, and the folder its upstream tarball unpacks to.
declare -A folder=(
  [libsdl2]="SDL2-*" [libsdl2-mixer]="SDL2_mixer-*" [bullet]="bullet3-*"
  [recastnavigation]="recastnavigation-*" [sqlite3]="sqlite3-*" [freetype]="freetype-*"
  [libogg]="libogg-*" [libvorbis]="libvorbis-*"
)

source_version() { apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'; }

# Unpacks the upstream tarball only (Debian's patches concern packaging, not the code we use).
# An earlier version's files go first, so the folder is always the version being built.
fetch_source() {
  local pkg=$1 old
  for old in "$cache/src/"${folder[$pkg]} "$cache/src/${pkg}_"*; do
    [ -e "$old" ] && rm -rf "$old"
  done
  (cd "$cache/src" && apt-get source -qq --download-only "$pkg" >/dev/null 2>&1) || {
    echo "web-libs: cannot download the Debian source of $pkg; scripts/setup.sh web adds the deb-src line" >&2
    exit 1
  }
  local tarball
  tarball=$(ls "$cache/src/${pkg}_"*.orig.tar.* | grep -v -e '\.asc$' -e 'orig-' | head -1)
  tar -C "$cache/src" -xf "$tarball"
  compgen -G "$cache/src/${folder[$pkg]}" | head -1
}

# Runs "build_<pkg> SOURCE_DIR" unless the stamp already names this version, recipe and flags.
build() {
  local pkg=$1 version stamp_text stamp dir
  version=$(source_version "$pkg")
  stamp_text="$pkg $version recipe=$recipe flags=$flags"
  stamp=$cache/build/$pkg.stamp
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then return; fi
  dir=$(fetch_source "$pkg")
  echo "web-libs: building $pkg $version"
  local started=$SECONDS
  "build_${pkg//-/_}" "$dir" > "$cache/build/$pkg.log" 2>&1 || {
    echo "web-libs: $pkg failed; the end of $cache/build/$pkg.log:" >&2
    tail -30 "$cache/build/$pkg.log" >&2
    exit 1
  }
  echo "$stamp_text" > "$stamp"
  echo "web-libs: $pkg built in $((SECONDS - started)) s"
}

cmake_lib() {
  local name=$1 src=$2; shift 2
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$cache/build/$name" -j "$jobs"
  cmake --install "$cache/build/$name"
}

build_libsdl2() {
  cmake_lib sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
}

build_libsdl2_mixer() {
  cmake_lib sdl2-mixer "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_bullet() {
  cmake_lib bullet "$1" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON
}

build_recastnavigation() {
  cmake_lib recast "$1" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF
}

build_freetype() {
  cmake_lib freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# libogg's type-size checks run their test programs, which a browser build cannot: the sizes
# of WebAssembly's types are given instead.
build_libogg() {
  local sizes=() pair
  for pair in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
    sizes+=("-DHAVE_${pair%%:*}_SIZE=TRUE" "-D${pair%%:*}_SIZE=${pair##*:}")
  done
  cmake_lib ogg "$1" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
}

# For the sound files' lengths (libvorbisfile); SDL_mixer plays them with its own decoder.
build_libvorbis() {
  cmake_lib vorbis "$1" -DOgg_ROOT="$prefix" -DBUILD_TESTING=OFF
}

# SQLite's tree makes its one-file amalgamation with host tools (a C compiler and tclsh); that
# file is then compiled for the browser. The store runs in exclusive locking mode there: the
# browser's file system has no shared memory for the WAL index, and one tab owns its save.
build_sqlite3() {
  local out=$cache/build/sqlite3
  rm -rf "$out" && mkdir -p "$out"
  (cd "$out" && "$1/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h)
  # shellcheck disable=SC2086
  emcc $flags -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$out/sqlite3.c" -o "$out/sqlite3.o"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$1/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$out/sqlite3.h" "$prefix/include/"
}

command -v emcc >/dev/null || { echo "web-libs: emcc is missing (scripts/setup.sh web installs it)" >&2; exit 1; }
started=$SECONDS
for pkg in libsdl2 libsdl2-mixer bullet recastnavigation freetype sqlite3 libogg libvorbis; do build "$pkg"; done
echo "web-libs: ready in $prefix ($((SECONDS - started)) s)"
