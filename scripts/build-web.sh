#!/usr/bin/env bash
# Builds Velmora for the browser with Debian's emscripten:
#   build/web/site/                          the page: a folder any static host serves as it is
#   build/web/headless/velmora-headless.js   the headless runner for node, with the archives beside
#                                            it: node build/web/headless/velmora-headless.js ARGS
# The libraries the kit needs are built once from Debian's source packages, the same versions the
# native build links, and kept in build/web/deps; the archives are the native build's.
# Usage: scripts/build-web.sh [--serve]   (--serve then serves the site on 127.0.0.1)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
web=$root/build/web
deps=$web/deps
prefix=$deps/prefix
deps_target=WebAssembly

scripts/install-packages.sh emscripten cmake make pkg-config dpkg-dev patch xz-utils bzip2

# emcc runs Debian's acorn from Debian's node modules, which a newer node does not look in. Node 20
# would load a local .wasm through its fetch, which takes no file paths, while configure scripts
# run their test programs; the runner we build compiles its .wasm from the file itself.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

. scripts/cross-build.sh

build_dependencies() {
  local jobs
  jobs=$(nproc)
  rm -rf "$prefix" && mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  fetch_sources zlib libdeflate pixman libspng libogg libvorbis
  local source

  source=$(unpack zlib)
  (cd "$source" && emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j"$jobs" libz.a && emmake make install)

  # Its makefile would also build and install programs and a shared library.
  source=$(unpack libdeflate)
  (cd "$source" && emmake make -j"$jobs" libdeflate.a CC=emcc AR=emar &&
    install -m644 libdeflate.a "$prefix/lib" && install -m644 libdeflate.h "$prefix/include")
  write_pkg_config libdeflate "$(upstream_version libdeflate)" -ldeflate

  # Pixman's SIMD paths are for processors, not WebAssembly; its plain C gives the same pixels.
  source=$(unpack pixman)
  (cd "$source" && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static \
    --disable-openmp --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd \
    --disable-arm-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gtk --disable-libpng &&
    emmake make -j"$jobs" -C pixman && emmake make -C pixman install && make install-pkgconfigDATA)

  # One C file; its CMake list cannot build the static library alone.
  source=$(unpack libspng)
  (cd "$source" && emcc -O2 -DSPNG_STATIC -I"$prefix/include" -c spng/spng.c -o spng.o &&
    emar rcs "$prefix/lib/libspng.a" spng.o && install -m644 spng/spng.h "$prefix/include")
  write_pkg_config spng "$(upstream_version libspng)" "-lspng -lz" -DSPNG_STATIC

  # Their configure scripts predate the wasm host name, so emconfigure's own settings stand for it.
  source=$(unpack libogg)
  (cd "$source" && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static &&
    emmake make -j"$jobs" && emmake make install)
  source=$(unpack libvorbis)
  (cd "$source" && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static \
    --disable-oggtest --disable-docs --disable-examples --with-ogg="$prefix" &&
    emmake make -j"$jobs" -C lib && emmake make -C lib install && emmake make -C include install &&
    make install-pkgconfigDATA)
}

build_libraries_once build_dependencies
find_native_data

PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH="" emcmake cmake -S . -B "$web/cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DVELMORA_WEB_DIR="$web" >/dev/null
cmake --build "$web/cmake" --parallel "$(nproc)"
# The archives beside the node runner and in the site, named in the site's list with their sizes
# and a version drawn from their contents, so that a browser keeps them until they change.
entries=()
for archive in aaabbb.vm cccddd.vm; do
  cp "$native/$archive" "$web/headless/$archive"
  cp "$native/$archive" "$web/site/$archive"
  entries+=("{\"name\": \"$archive\", \"size\": $(stat -c %s "$native/$archive"), \"version\": \"$(sha256sum "$native/$archive" | cut -c1-16)\"}")
done
(IFS=,; echo "{\"archives\": [${entries[*]}]}") >"$web/site/archives.json"
cp "$native/icons/256x256/apps/velmora.png" "$web/site/icon.png"
echo "build-web: node $web/headless/velmora-headless.js"
echo "build-web: the site is $web/site"

if [ "${1:-}" = "--serve" ]; then
  port=${VELMORA_WEB_PORT:-8640}
  echo "build-web: serving http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web/site"
fi
