#!/usr/bin/env bash
# Holds the browser's build to the native one. The node runner plays every golden replay and both
# planned replays and must give the same trace digests and final state byte for byte; then the
# page, served on 127.0.0.1 and opened in headless Chromium, must show the native title to the
# pixel, start a new game on Space, and offer to continue a save kept in the browser's store after
# a reload. Needs scripts/build-web.sh and the checking build's tests (scripts/test.sh) first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
web=$root/build/web

VELMORA_RUNNER="node $web/headless/velmora-headless.js" build/check/velmora_tests \
  --gtest_filter='Replays/GoldenReplay.*:PlannedReplayTest.*'

. scripts/web-page-tools.sh
install_page_tools
serve_site
node tests/web/page_test.js "$site_url" "$root/build/check/velmora-headless" \
  "$root/tests/fixtures/eeefff.vm" "$root/tests/golden/continue_to_save_point.input"
