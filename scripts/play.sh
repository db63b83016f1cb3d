#!/usr/bin/env bash
# Sets everything up and starts the game in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Velmora needs a graphical display, and this session has none (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "Run it from a desktop session, or use build/release/velmora-headless (see README)." >&2
  exit 1
fi
scripts/setup.sh release velmora
exec build/release/velmora
