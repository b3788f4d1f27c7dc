#!/usr/bin/env bash
# Builds the libraries the game links, for WebAssembly with Debian's emscripten, from Debian's
# own source packages: SDL2, SDL2_image (its built-in stb readers for PNG and JPEG), FreeType,
# SDL2_ttf, SDL2_mixer (its built-in dr_mp3), Box2D, tinyxml2, SQLite and nlohmann-json (headers).
# Emscripten's ports would download their sources, which these machines cannot.
#   web/build-libs.sh CACHE_DIR      prints the install prefix on its last line
# Everything lands in CACHE_DIR/<key>/ (sources, build trees, prefix); <key> changes with this
# script and with emcc's version, so a finished cache is reused as it is and a changed recipe
# builds afresh beside it. Needs deb-src entries (web.sh adds them) and dpkg-dev for apt-get source.
set -euo pipefail

cache_root=${1:?usage: web/build-libs.sh CACHE_DIR}
jobs=${STARVEIL_JOBS:-$(nproc 2>/dev/null || echo 2)}
# sed reads all of it: head would close the pipe on a still-writing emcc (a failure under pipefail).
emcc_version=$(emcc --version | sed -n 1p)
key=$( { cat "$0"; echo "$emcc_version"; } | sha1sum | cut -c1-12)
root=$cache_root/libs-$key
prefix=$root/prefix
if [ -f "$root/done.stamp" ]; then
  echo "$prefix"
  exit 0
fi
echo "Building the web libraries into $root (once; later builds reuse them)" >&2
mkdir -p "$root/src" "$root/build" "$prefix"

# The source package of each library, fetched (and unpacked, Debian's patches applied) once.
PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d tinyxml2 sqlite3 nlohmann-json3)
source_dir() {
  local pkg=$1 dir
  dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$root/src" && apt-get source -qq "$pkg" >"$root/src/$pkg.log" 2>&1) ||
      { tail -n 20 "$root/src/$pkg.log" >&2; exit 1; }
    dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)
  fi
  [ -n "$dir" ] || { echo "apt-get source $pkg gave no source folder" >&2; exit 1; }
  echo "$dir"
}
for pkg in "${PACKAGES[@]}"; do source_dir "$pkg" >/dev/null; done

# Optimised for size and speed alike; no threads (the page is not cross-origin isolated).
export CFLAGS="-O2" CXXFLAGS="-O2"
cmake_lib() {
  local name=$1 src=$2
  shift 2
  emcmake cmake -S "$src" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$root/build/$name.configure.log" 2>&1 ||
    { tail -n 30 "$root/build/$name.configure.log" >&2; exit 1; }
  cmake --build "$root/build/$name" -j "$jobs" >"$root/build/$name.build.log" 2>&1 ||
    { tail -n 30 "$root/build/$name.build.log" >&2; exit 1; }
  cmake --install "$root/build/$name" >/dev/null
  echo "  built $name" >&2
}

cmake_lib sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_XPM=OFF
# Its installed config asks for libjpeg and libpng even with the stb readers built in instead.
sed -i -e 's/^\( *\)find_dependency(JPEG)/\1# stb reads JPEG: find_dependency(JPEG)/' \
  -e 's/^\( *\)find_dependency(PNG)/\1# stb reads PNG: find_dependency(PNG)/' "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
cmake_lib sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
  -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
cmake_lib box2d "$(source_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_lib tinyxml2 "$(source_dir tinyxml2)" -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF
cmake_lib nlohmann_json "$(source_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DBUILD_TESTING=OFF

# SQLite's source tree makes its single-file form with tclsh and a host compiler; that file is
# then compiled for the web. One connection per file and no threads: no WAL (it would need
# shared memory), no memory-mapped I/O, no extensions.
sqlite_src=$(source_dir sqlite3)
sqlite_build=$root/build/sqlite3
if [ ! -f "$sqlite_build/sqlite3.c" ]; then
  mkdir -p "$sqlite_build"
  (cd "$sqlite_build" && "$sqlite_src/configure" --disable-tcl >configure.log 2>&1 &&
    make sqlite3.c >make.log 2>&1) || { tail -n 30 "$sqlite_build/make.log" >&2; exit 1; }
fi
emcc -O2 -c "$sqlite_build/sqlite3.c" -o "$sqlite_build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL=1 \
  -DSQLITE_MAX_MMAP_SIZE=0 -DSQLITE_OMIT_LOAD_EXTENSION=1 -DSQLITE_DEFAULT_MEMSTATUS=0
emar rcs "$prefix/lib/libsqlite3.a" "$sqlite_build/sqlite3.o"
cp "$sqlite_build/sqlite3.h" "$sqlite_src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
  cp "$sqlite_build/sqlite3.h" "$prefix/include/"
echo "  built sqlite3" >&2

# What was built, for the report and for anyone reading the cache.
for pkg in "${PACKAGES[@]}"; do basename "$(source_dir "$pkg")"; done >"$root/sources.txt"
touch "$root/done.stamp"
echo "$prefix"
