#!/usr/bin/env bash
# Fails when clang-format would change any of our tracked C++ files, naming each place it would.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
echo "Formatting: every tracked C++ file is as clang-format lays it out"
