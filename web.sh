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
cmake --build build --target content -j"$jobs" > "$out/content.log" 2>&1 || { cat "$out/content.log" >&2; exit 1; }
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

# The folder: the page, the program and the content package. The page asks for the others
# with the build's hash in their addresses, so a browser never mixes an old part with a new one.
site="$out/site"
rm -rf "$site.new"
mkdir -p "$site.new"
python3 /usr/share/emscripten/tools/file_packager.py "$site.new/schitalka.data" \
  --preload "$out/assets@/assets" --js-output="$site.new/schitalka-data.js" 2>&1 \
  | { grep -v "Remember to build the main file" || true; } >&2
cp "$out/game/schitalka.js" "$out/game/schitalka.wasm" "$site.new/"
build_id="$(cat "$site.new"/schitalka* | sha256sum | cut -c1-12)"
sed "s/@BUILD@/$build_id/g" web/index.html > "$site.new/index.html"
rm -rf "$site"
mv "$site.new" "$site"
echo "The page: $site (build $build_id)"

case "$mode" in
  --serve) exec node web/serve.mjs "$site" "${PORT:-8000}" ;;
  --test) exec tests/web/run.sh "$site" ;;
esac
