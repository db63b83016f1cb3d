#!/usr/bin/env bash
# Builds the release build and packs it as a Debian package, build/release/velmora_VERSION_ARCH.deb,
# whose dependencies dpkg-shlibdeps derives from the program. Prints the package's size,
# dependencies and files.
# With --try it then installs the package on this machine with apt-get (as root or through sudo),
# starts the installed launcher under a virtual display, checks the title, a screenshot and a save
# as the install test does, and removes the package again.
# Usage: scripts/package.sh [--try]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh release
rm -f build/release/velmora_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls "$PWD"/build/release/velmora_*.deb)
echo "$deb: $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Version Installed-Size Depends
dpkg-deb --contents "$deb" | awk '{print $6}'

if [ "${1:-}" = "--try" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb" >/dev/null
  status=0
  tests/install_test.sh --installed /usr build/release/velmora-headless "$PWD" || status=$?
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -q velmora >/dev/null
  exit "$status"
fi
