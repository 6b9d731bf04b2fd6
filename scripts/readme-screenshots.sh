#!/usr/bin/env bash
# Retakes the README's screenshots that the helper programs can take, then measures the contrast
# of the text in every README screenshot into docs/contrast-report.md (scripts/contrast-report.sh).
#   scripts/readme-screenshots.sh [build folder, default build/debug] [--results]
# --results also replays level 1 to its win and loss cards (slow in a debug build: the whole
# level is drawn frame by frame).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/debug}
results=${2:-}
out=$top/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hd=(xvfb-run -a -s "-screen 0 1920x1080x24")
phone=(xvfb-run -a -s "-screen 0 2400x1080x24")

"${hd[@]}" "$build/render_showcase" --screenshot "$out/showcase.png" --at 1.0
"${hd[@]}" "$build/prickly-roam" --scene Gallery --save-dir "$work/gallery" --screenshot "$out/gallery-models.png" --at 1 2> /dev/null
"${hd[@]}" "$build/prickly-roam" --scene Gallery --save-dir "$work/gallery" --screenshot "$out/gallery-pictures.png" --at 4 2> /dev/null
for language in en zh; do
  "${hd[@]}" "$build/story_shots" --shot dialogue --language "$language" --out "$out/story-dialogue-$language.png"
  "${hd[@]}" "$build/home_screenshots" --out "$out" --language "$language"
  "${hd[@]}" "$build/home_screenshots" --out "$out" --language "$language" --second-hub
  "${hd[@]}" "$build/home_screenshots" --out "$out" --language "$language" --panels
  if [ "$results" = --results ]; then
    "${hd[@]}" "$build/prickly-roam" --autoplay 1 --save-dir "$work/win-$language" --language "$language" \
      --ad-config http://127.0.0.1:9 --screenshot "$out/win-$language.png" 2> /dev/null
    "${hd[@]}" "$build/prickly-roam" --autoplay 1 --save-dir "$work/lose-$language" --language "$language" \
      --ad-config http://127.0.0.1:9 --play-to-lose --screenshot "$out/lose-$language.png" 2> /dev/null
  fi
done
# The skin shop as the README shows it: a skin too dear, the bought skin worn, a skin for videos.
for shop in en:shop zh:shop en:worn zh:video; do
  "${hd[@]}" "$build/home_screenshots" --out "$out" --language "${shop%%:*}" --route "${shop#*:}"
done
rm -f "$out"/level-map-later-*.png
"${hd[@]}" "$build/story_shots" --shot help --language en --out "$out/story-help.png"
"${hd[@]}" "$build/story_shots" --shot hints --language en --out "$out/story-hints.png"
"${hd[@]}" "$build/level_shots" --shot enemy-bar --out "$out/enemy-health-bar.png"
"${hd[@]}" "$build/level_shots" --shot help --out "$out/level-help-paused.png"
"${hd[@]}" "$build/level_shots" --shot video-wait --out "$out/video-wait.png"
"${hd[@]}" "$build/level_shots" --shot comfort --out "$out/comfort-panel.png"
"${phone[@]}" "$build/level_shots" --fullscreen --shot play --left-handed --ui-scale 130 --margin-dp 16 \
  --dpi 438.6 --cutout 100,0,0,0 --draw-safe-area --out "$out/comfort-left-handed-130.png"
"$top/scripts/sign-in-screenshots.sh" "$build" "$out" > /dev/null

"$top/scripts/contrast-report.sh" "$build"
