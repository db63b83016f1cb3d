#!/usr/bin/env bash
# Builds Velmora for 64-bit Windows with Debian's mingw-w64. The libraries the game links are
# built once, statically, from Debian's source packages, the same versions the native build
# links, and kept in build/windows/deps; the game then links them all in, with libstdc++ and
# winpthreads, so that it imports nothing but Windows' own DLLs.
# It makes, in build/windows:
#   velmora.exe             the game, with the archives beside it
#   velmora-headless.exe    the headless runner, which finds the archives beside itself
#   velmora-windows.zip     the game, the two archives and a read-me, to unpack and play
#   velmora-setup.exe       the installer: per user, a Start-menu entry, an uninstaller; /S is silent
# Usage: scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
windows=$root/build/windows
deps=$windows/deps
prefix=$deps/prefix
deps_target=Windows
toolchain=$root/packaging/windows/toolchain.cmake

scripts/install-packages.sh mingw-w64 cmake make pkg-config dpkg-dev patch xz-utils bzip2 \
  icoutils zip nsis

. scripts/cross-build.sh

# pkg-config files list in Libs.private and Requires.private what a static link needs besides
# the library itself, and CMake's pkg_check_modules leaves those out unless told otherwise. Every
# library here is static, so they all go where every link sees them.
publish_private_links() {
  local file
  for file in "$prefix"/lib/pkgconfig/*.pc; do
    awk '
      /^Libs\.private:/ { libs = libs " " substr($0, 15); next }
      /^Requires\.private:/ { requires = requires " " substr($0, 19); next }
      { lines[++count] = $0 }
      END {
        for (i = 1; i <= count; i++) {
          line = lines[i]
          if (line ~ /^Libs:/) line = line libs
          if (line ~ /^Requires:/) { line = line requires; requires = "" }
          print line
        }
        if (requires != "") print "Requires:" requires
      }' "$file" >"$file.new"
    mv "$file.new" "$file"
  done
}

# PACKAGE's upstream version, without the mark Debian gives a source it took files out of.
release() {
  upstream_version "$1" | sed -E 's/[.+~]dfsg.*//'
}

build_dependencies() (
  set -e
  local jobs host=x86_64-w64-mingw32 source
  jobs=$(nproc)
  # The compilers the game is built with, so that one libstdc++ and one winpthreads serve all.
  export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib
  export RC=$host-windres WINDRES=$host-windres STRIP=$host-strip
  # Nothing of the build machine's own libraries is looked at, and no debug information is kept.
  export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH="" CFLAGS=-O2 CXXFLAGS=-O2
  local configure=(--host="$host" --prefix="$prefix" --disable-shared --enable-static)
  local cmake=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)
  rm -rf "$prefix" && mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  fetch_sources zlib libdeflate pixman libspng libogg libvorbis mpg123 libsdl2 libsdl2-mixer

  # Debian's zlib source has no makefile for Windows; its library is its C files as they are.
  source=$(unpack zlib)
  (cd "$source" && for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite \
    infback inffast inflate inftrees trees uncompr zutil; do "$CC" -O2 -c "$file.c"; done &&
    "$AR" rcs "$prefix/lib/libz.a" ./*.o && install -m644 zlib.h zconf.h "$prefix/include")
  write_pkg_config zlib "$(release zlib)" -lz

  # Its makefile names the static library for Windows as MSVC would and would also build programs.
  source=$(unpack libdeflate)
  (cd "$source" && make -j"$jobs" libdeflatestatic.lib CC="$CC" AR="$AR" &&
    install -m644 libdeflatestatic.lib "$prefix/lib/libdeflate.a" &&
    install -m644 libdeflate.h "$prefix/include")
  write_pkg_config libdeflate "$(upstream_version libdeflate)" -ldeflate

  source=$(unpack pixman)
  (cd "$source" && ./configure "${configure[@]}" --disable-openmp --disable-gtk --disable-libpng &&
    make -j"$jobs" -C pixman && make -C pixman install && make install-pkgconfigDATA)

  # One C file; its CMake list cannot build the static library alone.
  source=$(unpack libspng)
  (cd "$source" && "$CC" -O2 -DSPNG_STATIC -I"$prefix/include" -c spng/spng.c -o spng.o &&
    "$AR" rcs "$prefix/lib/libspng.a" spng.o && install -m644 spng/spng.h "$prefix/include")
  write_pkg_config spng "$(upstream_version libspng)" "-lspng -lz" -DSPNG_STATIC

  source=$(unpack libogg)
  (cd "$source" && ./configure "${configure[@]}" && make -j"$jobs" && make install)
  source=$(unpack libvorbis)
  (cd "$source" && ./configure "${configure[@]}" --disable-oggtest --disable-docs \
    --disable-examples --with-ogg="$prefix" &&
    make -j"$jobs" -C lib && make -C lib install && make -C include install &&
    make install-pkgconfigDATA)

  # Only the decoding library: no output modules to load, no network streams, and its x86-64
  # decoders chosen at run time.
  source=$(unpack mpg123)
  (cd "$source" && ./configure "${configure[@]}" --enable-modules=no --with-audio=dummy \
    --with-cpu=x86-64 --enable-network=no &&
    make -j"$jobs" src/libmpg123/libmpg123.la &&
    install -m644 src/libmpg123/.libs/libmpg123.a "$prefix/lib" &&
    install -m644 src/libmpg123/mpg123.h src/libmpg123/fmt123.h "$prefix/include" &&
    install -m644 libmpg123.pc "$prefix/lib/pkgconfig")

  # A game's SDL: its window, input, audio and threads, without what only other programs use.
  # Without SDL2main the game's own main is the program's: SDL needs none on Windows, and its
  # pkg-config file would otherwise rename every main to SDL_main.
  source=$(unpack libsdl2)
  cmake -S "$source" -B "$source/build" "${cmake[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_STATIC_PIC=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_CCACHE=OFF -DSDL_VULKAN=OFF -DSDL_OPENGLES=OFF -DSDL_DISKAUDIO=OFF
  cmake --build "$source/build" --parallel "$jobs"
  cmake --install "$source/build"

  # Ogg Vorbis through libvorbisfile and MP3 through mpg123, as in Debian's own build, linked in
  # rather than loaded from DLLs; none of the other formats.
  source=$(unpack libsdl2-mixer)
  cmake -S "$source" -B "$source/build" "${cmake[@]}" -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=OFF -DSDL2MIXER_MP3_MPG123=ON \
    -DSDL2MIXER_MP3_MPG123_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON
  cmake --build "$source/build" --parallel "$jobs"
  cmake --install "$source/build"
  # Its CMake list writes a pkg-config file only for a DLL.
  write_pkg_config SDL2_mixer "$(release libsdl2-mixer)" -lSDL2_mixer \
    "-I\${includedir}/SDL2"
  echo "Requires: sdl2 vorbisfile libmpg123" >>"$prefix/lib/pkgconfig/SDL2_mixer.pc"

  publish_private_links
)

build_libraries_once build_dependencies

find_native_data

PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH="" cmake -S . -B "$windows/cmake" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_NATIVE_DATA_DIR="$native" >/dev/null
cmake --build "$windows/cmake" --parallel "$(nproc)"

# The programs stripped, with the archives beside them as a player's folder holds them; the
# read-me with Windows' line ends, for Notepad.
for program in velmora velmora-headless velmora-system-tests; do
  x86_64-w64-mingw32-strip -o "$windows/$program.exe" "$windows/cmake/$program.exe"
done
cp "$native/aaabbb.vm" "$native/cccddd.vm" "$windows/"
sed 's/$/\r/' packaging/windows/README.txt >"$windows/README.txt"
cp "$windows/cmake/packaging/windows/velmora.ico" "$windows/"

# The portable zip: one folder to unpack anywhere and play.
rm -rf "$windows/zip" "$windows/velmora-windows.zip"
mkdir -p "$windows/zip/Velmora"
cp "$windows"/{velmora.exe,aaabbb.vm,cccddd.vm,README.txt} "$windows/zip/Velmora/"
(cd "$windows/zip" && zip -qr -X "$windows/velmora-windows.zip" Velmora)

version=$(sed -nE 's/^project\(Velmora VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
makensis -V2 -DVERSION="$version" -DSTAGE="$windows" -DOUTFILE="$windows/velmora-setup.exe" \
  packaging/windows/installer.nsi
echo "build-windows: $windows/velmora.exe, $windows/velmora-windows.zip, $windows/velmora-setup.exe"
