#!/usr/bin/env bash
# Builds the game as it is shipped, makes its Debian package and checks it: lintian finds no
# error or warning, the files are in the standard places, the dependencies are declared (and
# found on this machine), the desktop entry, the AppStream metainfo and the manual page are
# valid (the manual says what --help says), the program is hardened, and the game unpacked
# into a scratch root (and installed with `cmake --install` under another prefix) starts
# headless, finds its content and plays.
#
#   check_package.sh [BUILD_DIR]     (default build-pkg beside this repository's sources;
#                                     $JOBS parallel compiles, default all cores)
#
# The game is not installed on the machine (the tools the check needs are, by
# tools/install-deps.sh). Prints one line per fault, exits 1 on any.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
"$src/tools/install-deps.sh" || exit 1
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
if ! { cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSCHITALKA_TESTS=OFF -DSCHITALKA_BENCH=OFF \
           -DSCHITALKA_DEBIAN=ON &&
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
for f in usr/games/schitalka usr/share/applications/schitalka.desktop \
    usr/share/icons/hicolor/scalable/apps/schitalka.svg \
    usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/schitalka.png \
    usr/share/metainfo/org.schitalka.game.metainfo.xml usr/share/man/man6/schitalka.6.gz \
    usr/share/doc/schitalka/copyright usr/share/doc/schitalka/changelog.gz \
    usr/share/schitalka/phrases/ru.tsv usr/share/schitalka/phrases/en.tsv \
    usr/share/schitalka/voice/ru/cifra1.opus usr/share/schitalka/voice/en/cifra1.opus \
    usr/share/schitalka/music/main.opus usr/share/schitalka/sfx/click.opus \
    usr/share/schitalka/art/apple.svg; do
    [[ -s "$root/$f" ]] && pass || fail "$deb: no /$f"
done
[[ -x "$root/usr/games/schitalka" ]] && pass || fail "$deb: /usr/games/schitalka is not executable"
# The font is the system's, through a link within /usr.
font=$(readlink "$root/usr/share/schitalka/fonts/main.ttf")
[[ "$font" == ../* && "$(cd "$root/usr/share/schitalka/fonts" && realpath -m "$font")" == \
    "$(realpath -m "$root/usr/share/fonts/truetype/andika/Andika-Bold.ttf")" ]] && pass ||
    fail "$deb: fonts/main.ttf is not a relative link to the Andika font (${font:-not a link})"
# A PNG's width and height are the two big-endian words after its header's name.
for n in 48 64 128 256; do
    size=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${n}x${n}/apps/schitalka.png" 2>/dev/null |
        awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
    [[ "$size" == "${n}x${n}" ]] && pass || fail "$deb: the ${n}x${n} icon is ${size:-missing}"
done
stray=$(find "$root" -name '*.wav' | head -3)
[[ -z "$stray" ]] && pass || fail "$deb: holds WAV files: $stray"

# Dependencies: the libraries the game links, each present on this machine (as dpkg -i
# would demand).
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libopusfile0 libbox2d fonts-sil-andika; do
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

# lintian, pedantic: no error and no warning (the informational and pedantic notes may stay).
lint=$(lintian -EvIL +pedantic --no-tag-display-limit "$deb" 2>&1)
bad=$(grep -E "^[EW]: " <<<"$lint")
[[ -z "$bad" ]] && pass || fail "lintian: $bad"

out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/org.schitalka.game.metainfo.xml" 2>&1) && pass ||
    fail "metainfo: $out"
# The metainfo's id names the desktop entry it launches, and its release is the package's.
grep -q '<launchable type="desktop-id">schitalka.desktop</launchable>' "$root/usr/share/metainfo/org.schitalka.game.metainfo.xml" &&
    pass || fail "metainfo: does not launch schitalka.desktop"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.schitalka.game.metainfo.xml" && pass ||
    fail "metainfo: no release $version"

# The manual: groff reads it without a warning, and every option --help names is in it.
man6="$root/usr/share/man/man6/schitalka.6.gz"
warn=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man6" 2>&1 >/dev/null)
[[ -z "$warn" ]] && pass || fail "manual: $warn"
page=$(MANWIDTH=200 man -l "$man6" 2>/dev/null | col -b)
missing=""
while read -r opt; do
    grep -qF -- "$opt" <<<"$page" || missing+=" $opt"
done < <(env -u SCHITALKA_ASSETS "$root/usr/games/schitalka" --help | grep -oE '^  --[a-z-]+' | tr -d ' ')
[[ -z "$missing" ]] && pass || fail "manual: lacks$missing"

# Hardened: stack guards, checked buffer calls, read-only relocations bound at start.
binary="$root/usr/games/schitalka"
dyn=$(readelf -d "$binary" 2>/dev/null)
[[ "$dyn" == *BIND_NOW* || "$dyn" == *"FLAGS_1"*NOW* ]] && pass || fail "$binary: not linked with -z now"
readelf -lW "$binary" | grep -q GNU_RELRO && pass || fail "$binary: no RELRO"
syms=$(readelf --dyn-syms -W "$binary")
grep -q "__stack_chk_fail" <<<"$syms" && pass || fail "$binary: no stack protector"
grep -qE "__[a-z_]+_chk@" <<<"$syms" && pass || fail "$binary: no fortified calls"

# ---- the game, from the package and from `cmake --install` --------------------

# run_game DIR: the program in DIR/bin runs a second headless from wherever it lies, and
# its content (pictures, voices, music) is found there.
run_game() {
    local prefix=$1 out="$scratch/run-$(basename "$1")"
    mkdir -p "$out"
    if ! (cd "$out" && env -u SCHITALKA_ASSETS SDL_AUDIODRIVER=dummy "$prefix/games/schitalka" --headless --seconds 1 \
            --settings "$out" --lang ru --screenshot "$out/shot.png" --sound-log "$out/sound.log" >"$out/stdout" 2>&1); then
        fail "$prefix/games/schitalka: failed: $(tail -3 "$out/stdout")"
        return
    fi
    grep -qF "the font (fonts/main.ttf)" "$out/stdout" && fail "$prefix: the font is missing: $(cat "$out/stdout")"
    grep -q "^schitalka .*: glavnaya ru" "$out/stdout" && pass || fail "$prefix: unexpected output: $(cat "$out/stdout")"
    grep -q "source=FonMusic kind=play clip=main" "$out/sound.log" && pass ||
        fail "$prefix: the music did not start (content not found?)"
    # A menu with its painted background and pictures compresses far worse than an empty one.
    [[ $(stat -c %s "$out/shot.png" 2>/dev/null || echo 0) -gt 100000 ]] && pass ||
        fail "$prefix: the screenshot looks empty"
}
# The font package the game depends on, as installed in the scratch root.
mkdir -p "$root/usr/share/fonts/truetype"
ln -s /usr/share/fonts/truetype/andika "$root/usr/share/fonts/truetype/andika"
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
