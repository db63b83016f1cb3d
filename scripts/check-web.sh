#!/usr/bin/env bash
# Holds the browser's build to the native one: the node runner plays every golden replay and both
# planned replays, and must give the same trace digests and final state byte for byte. Needs
# scripts/build-web.sh and the checking build's tests (scripts/test.sh) first.
set -euo pipefail
cd "$(dirname "$0")/.."
VELMORA_RUNNER="node $PWD/build/web/headless/velmora-headless.js" build/check/velmora_tests \
  --gtest_filter='Replays/GoldenReplay.*:PlannedReplayTest.*'
