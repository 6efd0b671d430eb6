#!/usr/bin/env bash
# Builds the game as it is shipped, makes its Debian package and checks it: the files are in
# the standard places, the dependencies are declared (and found on this machine), the
# desktop entry is valid, and the game unpacked into a scratch root (and installed with
# `cmake --install` under another prefix) starts headless, finds its content and plays.
#
#   check_package.sh [BUILD_DIR]     (default build-pkg beside this repository's sources;
#                                     $JOBS parallel compiles, default all cores)
#
# Nothing is installed on the machine. Prints one line per fault, exits 1 on any.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build-pkg}
passed=0
failed=0
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
pass() { passed=$((passed + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

log="$scratch/build.log"
if ! { cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSCHITALKA_TESTS=OFF -DSCHITALKA_BENCH=OFF &&
       cmake --build "$build" -j"${JOBS:-$(nproc)}" &&
       (cd "$build" && rm -f schitalka_*.deb && cpack -G DEB); } >"$log" 2>&1; then
    tail -30 "$log"
    fail "the package could not be built"
    echo "install_package: $passed passed, $failed failed"
    exit 1
fi
debs=("$build"/schitalka_*.deb)
deb=${debs[0]}
[[ -f "$deb" ]] && pass || fail "no package in $build"

# ---- what the package holds ---------------------------------------------------

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "$deb: cannot be unpacked"
for f in usr/bin/schitalka usr/share/applications/schitalka.desktop \
    usr/share/icons/hicolor/scalable/apps/schitalka.svg \
    usr/share/schitalka/phrases/ru.tsv usr/share/schitalka/phrases/en.tsv \
    usr/share/schitalka/voice/ru/cifra1.opus usr/share/schitalka/voice/en/cifra1.opus \
    usr/share/schitalka/music/main.opus usr/share/schitalka/sfx/click.opus \
    usr/share/schitalka/fonts/main.ttf usr/share/schitalka/art/apple.svg; do
    [[ -s "$root/$f" ]] && pass || fail "$deb: no /$f"
done
[[ -x "$root/usr/bin/schitalka" ]] && pass || fail "$deb: /usr/bin/schitalka is not executable"
stray=$(find "$root" -name '*.wav' | head -3)
[[ -z "$stray" ]] && pass || fail "$deb: holds WAV files: $stray"

# Dependencies: the libraries the game links, each present on this machine (as dpkg -i
# would demand).
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libopusfile0 libbox2d; do
    [[ "$depends" == *"$lib"* ]] && pass || fail "$deb: does not depend on $lib (Depends: $depends)"
done
IFS=',' read -ra wanted <<<"$depends"
for dep in "${wanted[@]}"; do
    name=$(echo "$dep" | sed -e 's/|.*//' -e 's/(.*//' -e 's/[[:space:]]//g')
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" && pass ||
        fail "$deb: dependency $name is not installed here"
done

if command -v desktop-file-validate >/dev/null; then
    if out=$(desktop-file-validate "$root/usr/share/applications/schitalka.desktop" 2>&1) &&
        ! grep -qE "(error|warning):" <<<"$out"; then
        pass
    else
        fail "desktop entry: $out"
    fi
fi

# ---- the game, from the package and from `cmake --install` --------------------

# run_game DIR: the program in DIR/bin runs a second headless from wherever it lies, and
# its content (pictures, voices, music) is found there.
run_game() {
    local prefix=$1 out="$scratch/run-$(basename "$1")"
    mkdir -p "$out"
    if ! (cd "$out" && env -u SCHITALKA_ASSETS SDL_AUDIODRIVER=dummy "$prefix/bin/schitalka" --headless --seconds 1 \
            --settings "$out" --lang ru --screenshot "$out/shot.png" --sound-log "$out/sound.log" >"$out/stdout" 2>&1); then
        fail "$prefix/bin/schitalka: failed: $(tail -3 "$out/stdout")"
        return
    fi
    grep -q "^schitalka .*: glavnaya ru" "$out/stdout" && pass || fail "$prefix: unexpected output: $(cat "$out/stdout")"
    grep -q "source=FonMusic kind=play clip=main" "$out/sound.log" && pass ||
        fail "$prefix: the music did not start (content not found?)"
    # A menu with its painted background and pictures compresses far worse than an empty one.
    [[ $(stat -c %s "$out/shot.png" 2>/dev/null || echo 0) -gt 100000 ]] && pass ||
        fail "$prefix: the screenshot looks empty"
}
run_game "$root/usr"

moved="$scratch/elsewhere/opt/schitalka"
if cmake --install "$build" --prefix "$moved" >"$scratch/install.log" 2>&1; then
    pass
    run_game "$moved"
else
    fail "cmake --install: $(tail -3 "$scratch/install.log")"
fi

echo "install_package: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
