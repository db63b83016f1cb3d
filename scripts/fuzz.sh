#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS (default 180), one after the other. Each
# starts from its seeds in fuzz/corpus/TARGET; what it finds new is kept in
# build/fuzz/corpus/TARGET, outside the repository, and grows from run to run. A crash stops
# the run and names the input that reproduces it. Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-180}
scripts/setup.sh fuzz

# Absolute paths: a target may work in a folder of its own.
build=$PWD/build/fuzz
# System libraries (fontconfig, the audio stack) keep caches they never free; those are not
# findings.
export LSAN_OPTIONS="suppressions=$PWD/tools/content/system_leaks.supp:print_suppressions=0"
for source in fuzz/*.cpp; do
  target=$(basename "$source" .cpp)
  corpus=$build/corpus/$target
  crashes=$build/crashes/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
  # Formats without keywords (the save file's plain integers) have no dictionary.
  dictionary=()
  [ -f "fuzz/$target.dict" ] && dictionary=(-dict="$PWD/fuzz/$target.dict")
  echo "== $target: ${seconds} s"
  if ! "$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    "${dictionary[@]}" -artifact_prefix="$crashes/" "$corpus" "$PWD/fuzz/corpus/$target" \
    >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "FAILED: $target; reproduce with: $build/$target $(grep -o "$crashes/[^ ]*" "$log" | tail -n 1)"
    exit 1
  fi
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  coverage=$(grep -o 'cov: [0-9]*' <<<"$last" || true)
  features=$(grep -o 'ft: [0-9]*' <<<"$last" || true)
  echo "$target: $executions executions, $speed exec/s, $coverage, $features, corpus $(ls "$corpus" | wc -l) files"
done
