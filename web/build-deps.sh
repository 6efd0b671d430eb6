#!/usr/bin/env bash
# Builds the libraries of the browser build for wasm from Debian's source packages:
# SDL2 (through web/sdl2), FreeType, SDL2_ttf, SDL2_image (SVG through its own nanosvg, PNG
# through stb_image), Box2D, and for the clips Ogg, Opus (through web/opus) and opusfile
# (through web/opusfile), installed as static libraries into DIR/prefix, with pkg-config
# files for each. A library whose source folder and build options are unchanged is not
# built again.
#   web/build-deps.sh DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$dir/prefix"
jobs="${JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

"$here/fetch-sources.sh" "$dir" libsdl2 freetype libsdl2-ttf libsdl2-image box2d libogg opus opusfile

common=(
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
  "-DCMAKE_INSTALL_PREFIX=$prefix"
  "-DCMAKE_PREFIX_PATH=$prefix"
  "-DCMAKE_FIND_ROOT_PATH=$prefix"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)

# build NAME PACKAGE CMAKE-SOURCE CMAKE-OPTIONS... (CMAKE-SOURCE "-": the package's own)
build() {
  local name="$1" package="$2" cmake_src="$3"
  shift 3
  local src="$dir/src/$(cat "$dir/src/$package.dir")"
  local stamp="$prefix/.$name.stamp"
  [ "$cmake_src" = "-" ] && cmake_src="$src"
  local key
  key="$(basename "$src") $* $(cat "$here/build-deps.sh" "$here/sdl2/CMakeLists.txt" \
    "$here/opus/CMakeLists.txt" "$here/opusfile/CMakeLists.txt" | sha256sum | cut -c1-16)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then return 0; fi
  echo "Building $name for wasm"
  local bdir="$dir/build/$name"
  rm -rf "$bdir"
  mkdir -p "$bdir"
  if ! { PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
           emcmake cmake -S "$cmake_src" -B "$bdir" "${common[@]}" "-DSDL_SOURCE=$src" "$@" &&
         cmake --build "$bdir" -j"$jobs" &&
         cmake --install "$bdir"; } > "$bdir.log" 2>&1; then
    tail -40 "$bdir.log" >&2
    echo "building $name failed; the whole log: $bdir.log" >&2
    exit 1
  fi
  echo "$key" > "$stamp"
}

# pc NAME VERSION REQUIRES LIBS
pc() {
  mkdir -p "$prefix/lib/pkgconfig"
  cat > "$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (browser build)
Version: $2
Requires: $3
Libs: -L\${libdir} $4
Cflags: -I\${includedir}/SDL2
PC
}

version() { sed -n 's/.*-\([0-9][0-9.]*\)\(+dfsg\)\{0,1\}$/\1/p' "$dir/src/$1.dir"; }

build sdl2 libsdl2 "$here/sdl2"

build freetype freetype - \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

build sdl2_ttf libsdl2-ttf - \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
pc SDL2_ttf "$(version libsdl2-ttf)" "sdl2" "-lSDL2_ttf -lfreetype"

build sdl2_image libsdl2-image - \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

pc SDL2_image "$(version libsdl2-image)" "sdl2" "-lSDL2_image"

build box2d box2d - \
  -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# Its type-size probes cannot read a wasm program: the sizes, told.
build ogg libogg - -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
  -DHAVE_INT16_SIZE=1 -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=1 -DUINT16_SIZE=2 \
  -DHAVE_INT32_SIZE=1 -DINT32_SIZE=4 -DHAVE_UINT32_SIZE=1 -DUINT32_SIZE=4 \
  -DHAVE_INT64_SIZE=1 -DINT64_SIZE=8

build opus opus "$here/opus"

build opusfile opusfile "$here/opusfile"
