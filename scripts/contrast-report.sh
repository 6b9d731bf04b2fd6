#!/usr/bin/env bash
# Measures the contrast of the text in every screenshot the README shows, with contrastcheck,
# into docs/contrast-report.md.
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
  (cd "$top" && "$build/contrastcheck" --assets assets --markdown "${shown[@]}" 2> "$work/under.txt") || true
  if [ -s "$work/under.txt" ]; then
    echo
    echo "Lines under the minimum:"
    echo
    echo '```'
    cat "$work/under.txt"
    echo '```'
  fi
} > "$top/docs/contrast-report.md"
echo "docs/contrast-report.md"
