#!/usr/bin/env bash
# Builds the game for the browser (installing what is missing): one static folder,
# build-web/site, with the page, its wasm and its content, for any static web server.
#   ./web.sh            build it
#   ./web.sh --serve    build it and serve it at http://127.0.0.1:8000/ (PORT=N for another)
#   ./web.sh --test     build it and test it in headless Chromium
# JOBS=N limits the build jobs (default: one a core).
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
out="$root/build-web"
jobs="${JOBS:-$(nproc)}"
# The toolchain's optimising link runs its JavaScript tools on Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

mode="${1:-}"
case "$mode" in
  ""|--serve|--test) ;;
  *) echo "usage: ./web.sh [--serve|--test]" >&2; exit 2 ;;
esac

if [ "$mode" = --test ]; then web/install-deps.sh --test; else web/install-deps.sh; fi

mkdir -p "$out"

# The content: pictures, voices, music and the font, made by the desktop build.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHITALKA_TESTS=OFF -DSCHITALKA_BENCH=OFF > /dev/null
fi
cmake --build build --target content icons -j"$jobs" > "$out/content.log" 2>&1 || { cat "$out/content.log" >&2; exit 1; }
JOBS="$jobs" web/stage-assets.sh build/assets "$out/assets"

# SDL2, SDL2_image, SDL2_ttf, FreeType and Box2D for wasm, from Debian's sources.
JOBS="$jobs" web/build-deps.sh "$out/deps"

# The game's own program, built by its own CMakeLists with the browser's additions.
log="$out/game.log"
if ! { emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release \
         "-DCMAKE_PROJECT_INCLUDE=$root/web/web.cmake" "-DSCHITALKA_WEB_PREFIX=$out/deps/prefix" \
         -DSCHITALKA_TESTS=OFF -DSCHITALKA_BENCH=OFF -DSCHITALKA_CONTENT=OFF &&
       cmake --build "$out/game" --target schitalka -j"$jobs"; } > "$log" 2>&1; then
  grep -E "error|Error" "$log" | head -40 >&2 || true
  echo "the browser build failed; the whole log: $log" >&2
  exit 1
fi
grep -E "warning:" "$log" >&2 || true

# The folder: the page, the program, the content package, the web app's manifest and icons,
# and its service worker. The page asks for the others with the build's hash in their
# addresses, so a browser never mixes an old part with a new one; the worker keeps exactly
# these files, in a cache named after the hash. Built twice from the same sources, every
# file is the same, byte for byte.
# package DIR DATA SCRIPT FIND-TESTS...: the content files that pass the find tests as the
# packager's DATA and its SCRIPT, the files in a fixed order (the packager takes a folder in
# the order the disk lists it), made in DIR (its script names the path it was made at).
package() {
  local dir="$1" data="$2" script="$3" preload=() f data_id
  shift 3
  while IFS= read -r f; do preload+=(--preload "$out/assets/$f@/assets/$f"); done \
    < <(cd "$out/assets" && find . -type f "$@" -printf '%P\n' | LC_ALL=C sort)
  (cd "$dir" && python3 /usr/share/emscripten/tools/file_packager.py "$data" \
    "${preload[@]}" --js-output="$script" 2>&1) \
    | { grep -v "Remember to build the main file" || true; } >&2
  # The packager names each package with a random id; the content's own hash serves instead.
  data_id="$(sha256sum "$dir/$data" | cut -c1-32 | sed -E 's/(.{8})(.{4})(.{4})(.{4})(.{12})/\1-\2-\3-\4-\5/')"
  sed -E -i "s/\"package_uuid\": *\"[0-9a-f-]+\"/\"package_uuid\": \"$data_id\"/" "$dir/$script"
  grep -q "\"package_uuid\": \"$data_id\"" "$dir/$script" ||
    { echo "the content package's id was not replaced (a new packager?)" >&2; exit 1; }
}

# assemble DIR: the site, made anew in DIR.
assemble() {
  local dir="$1" build_id files f
  rm -rf "$dir"
  mkdir -p "$dir"
  # The content in two packages: the voices (schitalka-voices.*), which the page fetches
  # once the game shows its first frame, and all the rest (schitalka.*), which the program
  # needs before it starts.
  package "$dir" schitalka.data schitalka-data.js ! -path './voice/*'
  package "$dir" schitalka-voices.data schitalka-voices.js -path './voice/*'
  cp "$out/game/schitalka.js" "$out/game/schitalka.wasm" web/manifest.webmanifest "$dir/"
  cp build/icons/web/icon-192.png build/icons/web/icon-512.png build/icons/web/icon-maskable-512.png "$dir/"
  build_id="$(cd "$dir" && cat schitalka* manifest.webmanifest icon-*.png "$root/web/index.html" "$root/web/sw.js" |
    sha256sum | cut -c1-12)"
  sed "s/@BUILD@/$build_id/g" web/index.html > "$dir/index.html"
  # The licences: the game's own, those of its content, and the copyright files of the
  # libraries built into the program, with their licence texts.
  mkdir -p "$dir/licenses"
  cp LICENSE "$dir/licenses/schitalka.txt"
  cp LICENSES/*.txt "$dir/licenses/"
  for f in libsdl2 freetype libsdl2-ttf libsdl2-image box2d libogg opus opusfile; do
    cp "$out/deps/src/$(cat "$out/deps/src/$f.dir")/debian/copyright" "$dir/licenses/$f.txt"
  done
  files="['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'"
  for f in schitalka.js schitalka.wasm schitalka-data.js schitalka.data schitalka-voices.js schitalka-voices.data; do
    files+=", '$f?v=$build_id'"
  done
  files+="]"
  sed -e "s/@BUILD@/$build_id/g" -e "s|@FILES@|$files|" web/sw.js > "$dir/sw.js"
}
site="$out/site"
assemble "$site.new"
rm -rf "$site"
mv "$site.new" "$site"
echo "The page: $site (build $(sed -n "s/^const BUILD = '\(.*\)';/\1/p" "$site/sw.js"), $(find "$site" -type f -printf '%s\n' | awk '{n += $1} END {print n}') bytes)"
if [ "$mode" = --test ]; then
  # Made again from the same parts, the site is the same byte for byte.
  assemble "$out/site.again"
  diff -r "$site" "$out/site.again" > /dev/null || { echo "the site is not the same when made twice" >&2; diff -rq "$site" "$out/site.again" >&2; exit 1; }
  rm -rf "$out/site.again"
fi

case "$mode" in
  --serve) exec node web/serve.mjs "$site" "${PORT:-8000}" ;;
  --test) exec tests/web/run.sh "$site" ;;
esac
