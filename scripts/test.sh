#!/usr/bin/env bash
# Sets everything up and runs every test on the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh check
ctest --preset check
