#!/usr/bin/env bash
# Records tests/golden/*.golden afresh from today's code: builds the checking build's tests and
# reruns the golden replay test in recording mode. The golden files hold the game's behaviour
# still while its code is reshaped, so any diff this leaves is a change of behaviour: commit it
# on its own, and explain in the commit message why each changed replay changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh check velmora_tests
VELMORA_REGENERATE_GOLDEN=1 build/check/velmora_tests --gtest_filter='Replays/GoldenReplay.*'
git status --short -- tests/golden
