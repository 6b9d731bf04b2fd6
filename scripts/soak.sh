#!/usr/bin/env bash
# Soak run: random players (input_monkey recordings) replayed headless on one save, each killed at
# a random moment or left to finish; after every round the save must still be a whole database
# that the game opens without moving it aside. A failing round keeps its recording to replay.
#   scripts/soak.sh [ROUNDS] [PRESET]      (defaults: 20 rounds of the debug build)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
build=build/${2:-debug}
work=$(mktemp -d /tmp/prickly-soak-XXXXXX)
save="$work/save"
echo "soak: $rounds rounds in $work"
for round in $(seq 1 "$rounds"); do
  seed=$((RANDOM * 32768 + RANDOM))
  tape="$work/tape-$seed.json"
  "$build/input_monkey" --seed "$seed" --seconds 120 --out "$tape"
  # Half the rounds are cut short by SIGKILL somewhere in the first five seconds of real time
  # (a whole round takes about six).
  if (( RANDOM % 2 == 0 )); then limit="$((RANDOM % 5)).$((RANDOM % 10))"; else limit=600; fi
  set +e
  timeout -s KILL "$limit" "$build/prickly-roam" --headless --replay "$tape" --save-dir "$save" \
    --ad-config http://127.0.0.1:9 --ad-kit-first fill=always --ad-kit-second fill=always >"$work/run.log" 2>&1
  status=$?
  set -e
  if [[ $status -ne 0 && $status -ne 137 ]]; then
    echo "soak: round $round (seed $seed) ended with status $status; see $work/run.log and $tape"
    exit 1
  fi
  check=$(sqlite3 "file:$save/save.db?mode=ro" 'PRAGMA integrity_check' 2>&1 || true)
  if [[ "$check" != "ok" ]] || compgen -G "$save/save.db.damaged-*" >/dev/null; then
    echo "soak: round $round (seed $seed) left a damaged save: $check; replay $tape"
    exit 1
  fi
  rm -f "$tape"
  echo "soak: round $round ok (seed $seed, $([[ $status -eq 137 ]] && echo "killed after ${limit} s" || echo finished))"
done
rm -rf "$work"
echo "soak: all $rounds rounds ok"
