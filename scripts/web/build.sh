#!/usr/bin/env bash
# Builds the game for the browser into build/web: installs what the web build needs
# (scripts/setup.sh web), builds the libraries once into build/web-libs, the assets with the
# desktop's tools (the preset in HOST_PRESET, debug by default), then the web preset. Prints the
# compressed size of what the page downloads.
set -euo pipefail
cd "$(dirname "$0")/../.."
host=${HOST_PRESET:-debug}
scripts/setup.sh web
started=$SECONDS
scripts/web/build-libs.sh build/web-libs
echo "web: building the assets with the $host build's tools"
if [ ! -f "build/$host/build.ninja" ]; then cmake --preset "$host" >/dev/null; fi
cmake --build --preset "$host" --target assets | tail -1
echo "web: building the page"
# ccache takes Emscripten's compilers as it takes the desktop's.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset web -DPRICKLY_HOST_ASSETS="$PWD/build/$host/assets" "${launcher[@]}" >/dev/null
cmake --build --preset web | tail -1
total=0
for file in prickly-roam.js prickly-roam.wasm prickly-roam.data prickly-roam.worker.js index.html; do
  total=$((total + $(stat -c %s "build/web/$file.gz")))
done
echo "web: build/web ready in $((SECONDS - started)) s; the page downloads $((total / 1024)) KiB compressed"
