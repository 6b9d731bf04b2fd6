#!/usr/bin/env bash
# Measures the contrast of the text in every screenshot the README shows, with contrastcheck,
# into docs/contrast-report.md and the README's table. A screenshot taken with
# PRICKLY_SCREENSHOT_TEXT=1 (scripts/readme-screenshots.sh sets it) has its text boxes beside it
# (docs/screenshots/NAME.png.text.json) and exactly that text is measured; for one without, the
# text is guessed from the label colours, and art in those colours counts too.
#   scripts/contrast-report.sh [build folder, default build/debug]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/debug}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every screenshot the README shows, in its order.
mapfile -t shown < <(grep -o 'docs/screenshots/[^)*]*\.png' "$top/README.md" | awk '!seen[$0]++')
{
  echo "# Contrast of the text in the README's screenshots"
  echo
  echo "\`contrastcheck --assets assets --markdown\` over every screenshot the README shows (minimum 4.5:1)."
  echo
  (cd "$top" && "$build/contrastcheck" --assets assets --markdown "${shown[@]}" 2> "$work/under.txt") | tee "$work/table.md" || true
  if [ -s "$work/under.txt" ]; then
    echo
    echo "Lines under the minimum:"
    echo
    echo '```'
    cat "$work/under.txt"
    echo '```'
  fi
} > "$top/docs/contrast-report.md"
# The README's copy of the table: the one under its "| Screenshot | Text found by" header.
python3 - "$top/README.md" "$work/table.md" <<'PY'
import sys
readme, table = sys.argv[1], open(sys.argv[2]).read().splitlines()
lines = open(readme).read().split("\n")
start = next(i for i, l in enumerate(lines) if l.startswith("| Screenshot |"))
end = start
while end < len(lines) and lines[end].startswith("|"):
    end += 1
lines[start:end] = table
open(readme, "w").write("\n".join(lines))
PY
echo "docs/contrast-report.md, README.md"
