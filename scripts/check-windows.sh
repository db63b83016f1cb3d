#!/usr/bin/env bash
# Holds the Windows build to the native one under Wine. The Windows runner plays every golden
# replay and both planned replays and must give the same trace digests and final state byte for
# byte; then tests/windows/windows_test.sh checks the system's tests, the whole story's save, and
# the installer and the installed game on a virtual display. Needs scripts/build-windows.sh and
# the checking build's tests (scripts/test.sh) first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
windows=$root/build/windows

scripts/install-packages.sh wine wine64 xvfb xdotool imagemagick

. tests/windows/wine.sh
start_wine "$windows/replay-prefix"
trap stop_wine EXIT
VELMORA_RUNNER="wine $windows/velmora-headless.exe" build/check/velmora_tests \
  --gtest_filter='Replays/GoldenReplay.*:PlannedReplayTest.*'
stop_wine
trap - EXIT

bash tests/windows/windows_test.sh "$windows" "$root/build/check/velmora-headless" "$root"
