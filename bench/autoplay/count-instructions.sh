#!/bin/sh
# Instructions per simulated frame of levels FIRST to LAST (default 1 to 4), counted by callgrind
# over the frames level_frame_bench measures. The count is steady from run to run and needs no
# processor counters (virtual machines often have none), at about fifty times the run time.
#   bench/autoplay/count-instructions.sh build/release/bench/level_frame_bench [FIRST [LAST]]
set -eu
bench=${1:?usage: count-instructions.sh LEVEL_FRAME_BENCH [FIRST [LAST]]}
first=${2:-1}
last=${3:-${2:-4}}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# A function's instructions with everything it calls, 0 when it never ran.
inclusive() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk -v name="$2" 'index($0, ":" name " [") { gsub(",", "", $1); print $1; found = 1; exit }
                      END { if (!found) print 0 }'
}
level=$first
while [ "$level" -le "$last" ]; do
  line=$(valgrind --tool=callgrind --callgrind-out-file="$out" \
           --toggle-collect='bench::(anonymous namespace)::MeasuredFrame(engine::Engine&)' \
           "$bench" "$level" 2>/dev/null | grep "^level $level:")
  frames=$(echo "$line" | sed -n 's/^level [0-9]*: \([0-9]*\) frames.*/\1/p')
  total=$(sed -n 's/^summary: //p' "$out")
  echo "level $level: $frames frames in play, $((total / frames)) instructions per frame (callgrind)"
  # Two costs the engine keeps small: the UI layout pass and component lookups by type (which cost
  # dynamic casts when they are not answered from what is known of each component class).
  layout=$(inclusive "$out" 'engine::CanvasSystem::LayoutNow()')
  casts=$(inclusive "$out" '__dynamic_cast')
  echo "  of which UI layout $((layout / frames)), dynamic casts $((casts / frames)) per frame"
  level=$((level + 1))
done
