#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over every source of ours and fails on any finding.
# It reads the compile commands of a configure-only build folder of its own, so it needs no
# build and leaves the other build folders alone.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build/tidy
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
log="$build/tidy.log"
# The generated sources inside the build folder are not ours to tidy.
if ! run-clang-tidy-14 -p "$build" -j 2 -quiet "^$root/(?!build/)" >"$log" 2>&1; then
  # clang-tidy always colours its messages; the findings are listed once each, without colour.
  sed -r 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error):' | sort -u
  echo "clang-tidy found the problems above (full output in $log)"
  exit 1
fi
echo "clang-tidy: no findings"
