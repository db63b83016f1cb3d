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

# Debian's Chromium, driven by puppeteer-core from npm, kept in the build folder: no browser is
# downloaded.
scripts/install-packages.sh chromium python3
tools=$web/tools
if [ ! -d "$tools/node_modules/puppeteer-core" ]; then
  mkdir -p "$tools"
  (cd "$tools" && npm install --silent --no-audit --no-fund --prefix . puppeteer-core@24 >/dev/null)
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web/site" >"$web/server.log" 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do
  (: >"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
NODE_PATH=$tools/node_modules node tests/web/page_test.js "http://127.0.0.1:$port/" \
  "$root/build/check/velmora-headless" "$root/tests/fixtures/eeefff.vm"
