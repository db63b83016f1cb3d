#!/usr/bin/env bash
# Measures the Windows build: the whole-story replay through velmora-headless.exe under Wine and
# through the native release runner, taking turns, twice each, in frames a second after start-up
# (a run of one frame); then the sizes a player downloads.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
windows=$root/build/windows
scripts/setup.sh release velmora-headless
[ -f "$windows/velmora-headless.exe" ] || scripts/build-windows.sh
scripts/install-packages.sh wine wine64 bc

. tests/windows/wine.sh
scratch=$(mktemp -d)
start_wine "$scratch/prefix"
trap 'stop_wine; rm -rf "$scratch"' EXIT

story=$root/tests/replays/whole_story.txt
frames=$(sed -nE 's/^# frames: ([0-9]+)/\1/p' "$story")

# Seconds for a run of the given frames of the whole story.
seconds_for() {
  local count=$1 work started
  shift
  work=$(mktemp -d "$scratch/work.XXXX")
  started=$(date +%s.%N)
  "$@" --frames "$count" --input "$story" --workdir "$work" >/dev/null 2>&1
  echo "$(date +%s.%N) - $started" | bc -l
}

report() {
  local name=$1 start_up whole
  shift
  start_up=$(seconds_for 1 "$@")
  whole=$(seconds_for "$frames" "$@")
  printf '%-28s %8.0f frames/s   start-up %.2f s\n' "$name" \
    "$(echo "($frames - 1) / ($whole - $start_up)" | bc -l)" "$start_up"
}

echo "whole story, $frames frames"
for _ in 1 2; do
  report "native runner" "$root/build/release/velmora-headless"
  report "velmora-headless.exe, Wine" wine "$windows/velmora-headless.exe"
done
for file in velmora.exe velmora-headless.exe velmora-windows.zip velmora-setup.exe; do
  printf '%-28s %8s bytes\n' "$file" "$(stat -c %s "$windows/$file")"
done
