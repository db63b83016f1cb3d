# shellcheck shell=bash
# What the cross builds (the browser's and Windows') share: Debian's source packages fetched and
# unpacked, the libraries built from them once, and the archives and icon of a native build.
# Sourced by the cross builds, which set first:
#   deps          the folder the sources, downloads and the private apt state are kept in
#   prefix        where the libraries are installed
#   deps_target   what they are built for, named in their pkg-config files

# Source packages through a sources list and state of our own, so the system's apt configuration
# is left as it was. Only the upstream tarball is needed; Debian's patches are applied when its
# part of the source package could be fetched.
fetch_sources() {
  local apt=$deps/apt
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$deps/downloads"
  cat >"$apt/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
EOF
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::Archives=$apt/archives"
    -o "Dir::State::Status=/var/lib/dpkg/status" -o "Debug::NoLocking=1")
  [ "$(id -u)" -ne 0 ] || options+=(-o "APT::Sandbox::User=root")
  apt-get "${options[@]}" -q update >/dev/null
  (cd "$deps/downloads" && apt-get "${options[@]}" -q source --download-only "$@" >/dev/null) || true
}

upstream_tarball() {
  ls "$deps/downloads/${1}_"*.orig.tar.* 2>/dev/null | head -n 1
}

upstream_version() {
  basename "$(upstream_tarball "$1")" | sed -E 's/^[^_]+_(.*)\.orig\.tar\..*/\1/'
}

# Unpacks PACKAGE's upstream source into $deps/src and echoes the folder.
unpack() {
  local package=$1 tarball folder
  tarball=$(upstream_tarball "$package")
  if [ -z "$tarball" ]; then
    echo "$(basename "$0"): the source of $package could not be fetched" >&2
    return 1
  fi
  folder=$deps/src/$package
  rm -rf "$folder" && mkdir -p "$folder"
  tar -xf "$tarball" -C "$folder" --strip-components=1
  local debian
  debian=$(ls "$deps/downloads/${package}_"*.debian.tar.* 2>/dev/null | head -n 1 || true)
  if [ -n "$debian" ]; then
    tar -xf "$debian" -C "$folder"
    if [ -f "$folder/debian/patches/series" ]; then
      grep -v '^\s*#' "$folder/debian/patches/series" | while read -r patch _; do
        [ -z "$patch" ] || patch -d "$folder" -p1 -s <"$folder/debian/patches/$patch"
      done
    fi
  fi
  echo "$folder"
}

write_pkg_config() {
  local name=$1 version=$2 libs=$3 cflags=${4:-}
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name built for $deps_target
Version: $version
Libs: -L\${libdir} $libs
Cflags: -I\${includedir} $cflags
EOF
}

# Runs the function BUILD, which installs the libraries into $prefix, unless it has done so
# before; its output goes to $deps.log, whose end is shown when it fails. A failing step stops
# it: bash would let one pass in a function called as a condition.
build_libraries_once() {
  [ ! -f "$prefix/complete" ] || return 0
  mkdir -p "$deps"
  local started=$SECONDS built
  set +e
  (
    set -e
    "$1"
  ) >"$deps.log" 2>&1
  built=$?
  set -e
  if [ "$built" -ne 0 ]; then
    tail -n 40 "$deps.log"
    echo "$(basename "$0"): building the libraries failed; the whole log is $deps.log" >&2
    exit 1
  fi
  touch "$prefix/complete"
  echo "$(basename "$0"): libraries built in $((SECONDS - started)) s"
}

# Sets `native` to a native build that has made the archives and the drawn icons, making one
# when there is none.
find_native_data() {
  native=""
  local build
  for build in build/release build/check; do
    if [ -f "$build/aaabbb.vm" ] && [ -f "$build/cccddd.vm" ] && [ -f "$build/icons.drawn" ]; then
      native=$PWD/$build
      return
    fi
  done
  scripts/setup.sh release velmora-data
  native=$PWD/build/release
}
