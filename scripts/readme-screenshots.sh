#!/usr/bin/env bash
# Retakes the README's screenshots that the helper programs can take, then measures the contrast
# of the text in every README screenshot into docs/contrast-report.md (scripts/contrast-report.sh).
#   scripts/readme-screenshots.sh [build folder, default build/debug] [--results]
# --results also replays level 1 to its win and loss cards (slow in a debug build: the whole
# level is drawn frame by frame).
set -euo pipefail
# Every shot also records where its text was drawn, for the contrast report.
export PRICKLY_SCREENSHOT_TEXT=1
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
rm -f "$out"/level-map-later-*.png "$out"/level-map-later-*.png.text.json
"${hd[@]}" "$build/story_shots" --shot help --language en --out "$out/story-help.png"
"${hd[@]}" "$build/story_shots" --shot hints --language en --out "$out/story-hints.png"
"${hd[@]}" "$build/level_shots" --shot enemy-bar --out "$out/enemy-health-bar.png"
"${hd[@]}" "$build/level_shots" --shot help --out "$out/level-help-paused.png"
"${hd[@]}" "$build/level_shots" --shot video-wait --out "$out/video-wait.png"
"${hd[@]}" "$build/level_shots" --shot comfort --out "$out/comfort-panel.png"
"${phone[@]}" "$build/level_shots" --fullscreen --shot play --left-handed --ui-scale 130 --margin-dp 16 \
  --dpi 438.6 --cutout 100,0,0,0 --draw-safe-area --out "$out/comfort-left-handed-130.png"
"$top/scripts/sign-in-screenshots.sh" "$build" "$out" > /dev/null

# The save notice and the load-error card, from a player who has reached level 3. The notice
# needs a save the game cannot write (write-protected; as root, made immutable); the card a hub
# scene that does not load, so the game runs from an installed-style copy of its data with that
# scene broken.
later() {
  mkdir -p "$1"
  sqlite3 "$1/save.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT,
    CHECK ((int_value IS NULL) <> (text_value IS NULL)));
    INSERT INTO prefs VALUES ('Loading', 2, NULL), ('TotalLevel', 3, NULL), ('nowLevel', 3, NULL),
    ('signNum', 1, NULL), ('signData', NULL, '2027-01-05T10:00:00');"
}
day=(--now 2027-01-05T10:00:00 --ad-config http://127.0.0.1:9 --at 3)
later "$work/notice"
chmod a-w "$work/notice/save.db" "$work/notice"
if [ "$(id -u)" = 0 ]; then chattr +i "$work/notice/save.db" "$work/notice"; fi
"${hd[@]}" "$build/prickly-roam" --save-dir "$work/notice" --language zh "${day[@]}" --screenshot "$out/save-notice-zh.png" 2> /dev/null || true
if [ "$(id -u)" = 0 ]; then chattr -i "$work/notice" "$work/notice/save.db"; fi
chmod u+w "$work/notice" "$work/notice/save.db"
later "$work/broken"
mkdir -p "$work/installed/bin" "$work/installed/share/prickly-roam"
cp -r "$top/assets/." "$build/assets/." "$work/installed/share/prickly-roam/"
echo '{ broken' > "$work/installed/share/prickly-roam/scenes/HomeOne.json"
cp "$build/prickly-roam" "$work/installed/bin/"
"${hd[@]}" "$work/installed/bin/prickly-roam" --save-dir "$work/broken" --language en "${day[@]}" \
  --screenshot "$out/load-error-en.png" 2> /dev/null

"$top/scripts/contrast-report.sh" "$build"
