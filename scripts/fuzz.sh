#!/usr/bin/env bash
# Fuzzes the readers of outside files with libFuzzer, SECONDS each (default 60): scene and prefab
# files, glTF models, story scripts, the save's rows, the ad configuration server's answer.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (targets: scene_file gltf story_script save_rows ad_config)
# Builds the fuzz preset (clang, with the address and undefined-behaviour sanitizers) first. Each
# target starts from its saved inputs in tests/fuzz/corpus/<target>; what it learns on the way is
# kept in /tmp only, but an input that crashes it or runs past 10 s is written into that folder,
# so it stays there as a regression test (fuzz.<target> in CTest) once the reader is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
(( ${#targets[@]} )) || targets=(scene_file gltf story_script save_rows ad_config)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d /tmp/prickly-fuzz-XXXXXX)
failed=()
for target in "${targets[@]}"; do
  corpus=tests/fuzz/corpus/$target
  mkdir -p "$work/$target"
  echo "fuzz: $target for $seconds s"
  if ! build/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$corpus/" "$work/$target" "$corpus" \
      >"$work/$target.log" 2>&1; then
    failed+=("$target")
    tail -40 "$work/$target.log"
  fi
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$work/$target.log" | sed "s/^/fuzz: $target /" || true
done
if (( ${#failed[@]} )); then
  echo "fuzz: ${failed[*]} found inputs that break them (saved in tests/fuzz/corpus/<target>/); logs in $work"
  exit 1
fi
rm -rf "$work"
echo "fuzz: all ${#targets[@]} targets ran $seconds s without a fault"
