#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds
# the given preset. Usage: scripts/setup.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ pkg-config make libsdl2-dev libsdl2-mixer-dev libmpg123-dev libpixman-1-dev libspng-dev libdeflate-dev
  zlib1g-dev libvorbis-dev libmp3lame-dev libgtest-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libfluidsynth-dev fluid-soundfont-gm fonts-comfortaa
  clang libclang-rt-14-dev clang-format-14 clang-tidy-14 xvfb xdotool dpkg-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

preset=$1
shift
cmake --preset "$preset" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"
