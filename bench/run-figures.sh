#!/bin/sh
# The drawn frame, memory and size of the game in one run, as key=value lines under a heading per
# run. Needs a release build (cmake --preset release && cmake --build --preset release) and
# xvfb-run.
#   bench/run-figures.sh [BUILD] [FRAMES]      (default build/release, 600 frames a level)
# WORKLOAD names the workload file when the build's default (beside the checkout) is not there.
set -eu
build=${1:-build/release}
frames=${2:-600}
width=$(nproc)
# Garden, desert and factory: the first level of each chapter.
for level in 1 13 25; do
  for threads in 2 "$width"; do
    echo "# level_render level $level, LP_NUM_THREADS=$threads"
    LP_NUM_THREADS=$threads xvfb-run -a -s "-screen 0 1920x1080x24" \
      "$build/bench/level_render" "$level" "$frames" 2>/dev/null
  done
done
echo "# level_render level 1, LP_NUM_THREADS=2, the smallest render scale"
LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/level_render" 1 "$frames" 0.5 2>/dev/null
for mode in empty cube; do
  echo "# window_floor $mode, LP_NUM_THREADS=2 (the engine's window with nothing or one cube drawn)"
  LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/window_floor" "$mode" 2>/dev/null |
    grep -E '^(triangles|peak_rss_kb)='
done
echo "# workload (headless)"
"$build/bench/workload" ${WORKLOAD:-} 2>/dev/null |
  grep -E '^(frame_mean_ms|frame_p95_ms|peak_rss_kb|navmesh_bake_ms|paths_requested|mean_points_per_path|enemy_mean_distance_end)='
echo "# size as installed (cmake --install --strip; bytes in files, in KiB)"
prefix=$(mktemp -d)
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
kib() { du -sk --apparent-size "$1" | cut -f1; }
echo "size_binary_kb=$(kib "$prefix/bin")"
echo "size_data_kb=$(kib "$prefix/share/prickly-roam")"
echo "size_level_scenes_kb=$(kib "$prefix/share/prickly-roam/scenes")"
echo "size_kb=$(kib "$prefix")"
# The goal is in bytes (8 MB = 8,000,000), so the total is printed in bytes too.
echo "size_bytes=$(du -sb --apparent-size "$prefix" | cut -f1)"
echo "# the installed game from another folder"
(cd / && "$prefix/bin/prickly-roam" --headless --autoplay 2 --save-dir "$prefix/save" 2>/dev/null | head -1)
rm -rf "$prefix"
