#!/usr/bin/env bash
# Records the golden files afresh from today's code: tests/golden/*.golden and the planned
# replays' tests/replays/*.golden. Builds the checking build's tests and reruns the golden replay
# and planned replay tests in recording mode. The golden files hold the game's behaviour still
# while its code is reshaped, and are what other builds of the game must reproduce, so any diff
# this leaves is a change of behaviour: commit it on its own, and explain in the commit message
# why each changed replay changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh check velmora_tests
VELMORA_REGENERATE_GOLDEN=1 build/check/velmora_tests \
  --gtest_filter='Replays/GoldenReplay.*:PlannedReplayTest.*'
git status --short -- tests/golden tests/replays
