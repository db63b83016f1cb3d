#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds
# the given preset. Usage: scripts/setup.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ pkg-config make libsdl2-dev libsdl2-mixer-dev libmpg123-dev libpixman-1-dev libspng-dev libdeflate-dev
  zlib1g-dev libvorbis-dev libmp3lame-dev libgtest-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libfluidsynth-dev fluid-soundfont-gm fonts-comfortaa
  clang libclang-rt-14-dev clang-format-14 clang-tidy-14 xvfb xdotool dpkg-dev)
scripts/install-packages.sh "${packages[@]}"

preset=$1
shift
cmake --preset "$preset" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"
