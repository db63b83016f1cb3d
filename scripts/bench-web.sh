#!/usr/bin/env bash
# Measures the browser build (bench/web_bench.js): the node runner's whole-story replay against
# the native release runner's, and the page in headless Chromium: time to the first title frame
# with the archives cached, frames shown a second, the worst gap between frames, the heap.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh release velmora-headless
[ -f build/web/site/game.wasm ] || scripts/build-web.sh
. scripts/web-page-tools.sh
install_page_tools
serve_site
node bench/web_bench.js "$site_url" "$root/build/web/headless/velmora-headless.js" \
  "$root/build/release/velmora-headless" "$root/tests/replays/whole_story.txt" \
  "$root/tests/fixtures/eeefff.vm"
