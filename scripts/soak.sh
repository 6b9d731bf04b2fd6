#!/usr/bin/env bash
# Soak run: random players (input_monkey recordings) replayed headless, each run killed with
# SIGKILL at a random instant (one run in 25 is left to finish), until KILLS kills have been made.
# LANES runs go at once, each lane on a save of its own that lives through all its rounds: odd
# lanes start from nothing (the first-launch story), even lanes from a player well into the game
# (the hub, with currencies to spend). After every round scripts/soak-check.py checks the lane's
# save against the one before: integrity_check, not moved aside, no key lost, no counter fallen,
# currencies fallen only by what was spent. The first bad round stops every lane and keeps its
# recording, its log and a copy of the save as it was before the round.
#   scripts/soak.sh [-j LANES] [KILLS] [PRESET]      (defaults: 1 lane, 50 kills, the debug build)
set -euo pipefail
cd "$(dirname "$0")/.."
lanes=1
if [[ ${1:-} == -j ]]; then lanes=$2; shift 2; elif [[ ${1:-} == -j* ]]; then lanes=${1#-j}; shift; fi
kills=${1:-50}
build=build/${2:-debug}
(( lanes >= 1 && kills >= 1 )) || { echo "usage: scripts/soak.sh [-j LANES] [KILLS] [PRESET]"; exit 2; }
for program in prickly-roam input_monkey; do
  [[ -x $build/$program ]] || { echo "soak: $build/$program is missing; build that preset first"; exit 2; }
done
work=$(mktemp -d /tmp/prickly-soak-XXXXXX)
echo "soak: $kills kills in $lanes lanes, in $work"
# The lanes run copies, so that a build during the soak cannot swap the game under a launch.
cp "$build/prickly-roam" "$build/input_monkey" "$work/"
game="$work/prickly-roam"

# No configuration server (nothing listens on port 9) and advertisements that always fill.
game_args=(--headless --ad-config http://127.0.0.1:9 --ad-kit-first fill=always --ad-kit-second fill=always)

# A player who has finished the story up to level 10 with two stars a level, with currencies to
# spend. The game makes the file itself; the rows go in afterwards, as a later launch finds them.
veteran_save() {
  local save=$1 rows="" level
  "$game" "${game_args[@]}" --save-dir "$save" --quit-after 0.1 >/dev/null 2>&1
  for level in $(seq 1 9); do rows+="('level$level',NULL,'win'),('Level$level',2,NULL),"; done
  rows+="('Loading',6,NULL),('TotalLevel',10,NULL),('nowLevel',10,NULL),('totalOne',18,NULL),"
  rows+="('Heart',4000,NULL),('Fertilizer',30000,NULL),('skin0',2,NULL)"
  sqlite3 "$save/save.db" "INSERT OR REPLACE INTO prefs(key, int_value, text_value) VALUES $rows"
}

# The instant of a kill, in milliseconds: nine in ten in the first second (the launch, the loading
# scene, the first screen and its first taps), the rest anywhere in the first six (a whole run takes
# about six), so that 10,000 kills fit in half an hour on six lanes.
kill_instant() {
  if (( RANDOM % 10 )); then echo $((1 + RANDOM % 1000)); else echo $((1 + (RANDOM * 32768 + RANDOM) % 6000)); fi
}

lane() {
  local lane=$1 target=$2 dir="$work/lane-$1" made=0 round=0 seed tape ms limit status problems
  RANDOM=$(( (lane * 7919 + $$ + $(date +%N | sed 's/^0*//;s/^$/0/')) % 32768 ))
  mkdir -p "$dir"
  (( lane % 2 == 0 )) && veteran_save "$dir/save" && scripts/soak-check.py "$dir/save" "$dir/state.json"
  while (( made < target )) && [[ ! -e $work/stop ]]; do
    round=$((round + 1))
    seed=$((RANDOM * 32768 + RANDOM))
    tape="$dir/tape.json"
    "$work/input_monkey" --seed "$seed" --seconds 120 --out "$tape"
    if (( RANDOM % 25 == 0 )); then ms=0; limit=600; else ms=$(kill_instant); limit=$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000))); fi
    rm -rf "$dir/before" && cp -r "$dir/save" "$dir/before" 2>/dev/null || true
    set +e
    # In a subshell that waits for it (the exit keeps it from becoming timeout itself), so that
    # the shell's notice of the kill goes to the round's log, not to the soak's output.
    (timeout -s KILL "$limit" "$game" "${game_args[@]}" --replay "$tape" --save-dir "$dir/save"
     exit $?) >"$dir/run.log" 2>&1
    status=$?
    set -e
    if [[ $status -eq 137 ]]; then made=$((made + 1)); echo "kill $ms" >>"$dir/rounds"
    elif [[ $status -eq 0 ]]; then echo "finish" >>"$dir/rounds"
    else
      echo "lane $lane round $round (seed $seed) ended with status $status; see $dir/run.log" >"$dir/FAILED"
      touch "$work/stop"; return 1
    fi
    if ! problems=$(scripts/soak-check.py "$dir/save" "$dir/state.json"); then
      local how; how=$([[ $status -eq 137 ]] && echo "killed after $limit s" || echo "finished")
      printf 'lane %s round %s (seed %s, %s) left a bad save:\n%s\nthe save before the round is %s/before\n' \
        "$lane" "$round" "$seed" "$how" "$problems" "$dir" >"$dir/FAILED"
      touch "$work/stop"; return 1
    fi
  done
}

started=$(date +%s)
for i in $(seq 1 "$lanes"); do
  lane "$i" $(( kills / lanes + (i <= kills % lanes ? 1 : 0) )) &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
seconds=$(( $(date +%s) - started ))

if (( failed )) || compgen -G "$work/lane-*/FAILED" >/dev/null; then
  cat "$work"/lane-*/FAILED 2>/dev/null
  echo "soak: FAILED; the recording that broke it is tape.json in its lane folder"
  exit 1
fi
python3 - "$work" "$lanes" "$seconds" <<'SUMMARY'
import glob, json, os, sys
work, lanes, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
lines = [line.split() for path in sorted(glob.glob(f"{work}/lane-*/rounds")) for line in open(path)]
instants = sorted(int(line[1]) / 1000 for line in lines if line[0] == "kill")
finished = sum(1 for line in lines if line[0] == "finish")
print(f"soak: {len(instants)} kills and {finished} runs left to finish, {len(lines)} rounds in {lanes} lanes,"
      f" {seconds // 60} min {seconds % 60} s")
print(f"soak: killed after {instants[0]:.3f} to {instants[-1]:.3f} s (median {instants[len(instants) // 2]:.3f} s);"
      f" {sum(1 for t in instants if t >= 1)} after the first second")
print("soak: after every round the save passed integrity_check, lost no key, no counter fell,")
print("soak: and a currency fell only by what was spent")
for lane in range(1, lanes + 1):
    state = f"{work}/lane-{lane}/state.json"
    keys = len(json.load(open(state))) if os.path.exists(state) else 0
    print(f"soak: lane {lane} ({'fresh' if lane % 2 else 'veteran'}) ends with {keys} keys saved")
SUMMARY
rm -rf "$work"
