# Debian's source packages, fetched and unpacked for a cross build, and pkg-config files for the
# libraries built from them. Sourced by the cross builds, which set first:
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
