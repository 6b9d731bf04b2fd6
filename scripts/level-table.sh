#!/usr/bin/env bash
# Plays every level with the built-in player in the release build, each from the save of a player
# who has won the levels before it, and prints a markdown table of level, chapter, time and stars.
#   scripts/level-table.sh [build folder, default build/release] [first level] [last level]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/release}
first=${2:-1}
last=${3:-36}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
  local level=$1
  "$build/seed_won_levels" "$work/save-$level" "$level" > /dev/null
  "$build/prickly-roam" --headless --autoplay "$level" --save-dir "$work/save-$level" 2> /dev/null \
    | grep "^level $level:" > "$work/result-$level" || echo "level $level: not played" > "$work/result-$level"
}
export -f play
export build work
seq "$first" "$last" | xargs -P "$(nproc)" -I{} bash -c 'play {}'

echo "| level | chapter | result | time (s) | stars |"
echo "|---|---|---|---|---|"
for level in $(seq "$first" "$last"); do
  line=$(cat "$work/result-$level")
  chapter=$(( (level - 1) / 12 + 1 ))
  if [[ $line =~ won\ in\ ([0-9]+)\ s,\ ([0-3])\ stars ]]; then
    echo "| $level | $chapter | won | ${BASH_REMATCH[1]} | ${BASH_REMATCH[2]} |"
  elif [[ $line =~ lost\ in\ ([0-9]+)\ s ]]; then
    echo "| $level | $chapter | lost | ${BASH_REMATCH[1]} | 0 |"
  else
    echo "| $level | $chapter | not played | - | - |"
  fi
done
