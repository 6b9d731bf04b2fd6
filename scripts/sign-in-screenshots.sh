#!/usr/bin/env bash
# Screenshots of the daily sign-in calendar on day 3, in English and in Chinese: a player who
# claimed days 1 and 2, the latest yesterday evening, opens the game at 10:00 the next morning.
# --now fixes the moment, so the pictures come out the same on every run.
#   scripts/sign-in-screenshots.sh [build folder, default build/debug] [output folder, default docs/screenshots]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/debug}
out=${2:-$top/docs/screenshots}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for language in en zh; do
  "$build/sign_in_save" "$work/save-$language" seed 2 2027-01-05T19:30:00
  xvfb-run -a -s "-screen 0 1920x1080x24" "$build/prickly-roam" --save-dir "$work/save-$language" \
    --language "$language" --ad-config http://127.0.0.1:9 --now 2027-01-06T10:00:00 \
    --screenshot "$out/sign-in-day3-$language.png" --at 4 2> /dev/null
  echo "$out/sign-in-day3-$language.png"
done
