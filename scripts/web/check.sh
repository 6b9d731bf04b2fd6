#!/usr/bin/env bash
# The browser build's part of ./check: builds build/web (scripts/web/build.sh, with the assets of
# the HOST_PRESET build), runs the browser tests in headless Chromium and prints the page's size
# and start-up time. Skipped, saying so, only where Emscripten or Chromium cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! scripts/setup.sh web; then
  echo "check: SKIPPED the web build and its browser tests: Emscripten or Chromium cannot be installed here"
  exit 0
fi
started=$SECONDS
scripts/web/build.sh
echo "check: running the browser tests"
node --test --test-concurrency=1 tools/web-check/
node tools/web-check/measure.mjs 3
echo "check: the web build and its browser tests took $((SECONDS - started)) s"
