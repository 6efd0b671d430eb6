#!/usr/bin/env bash
# Checks the built game content.
#
#   check_assets.sh ASSETS_DIR SOURCE_DIR SOUND_TABLE
#
# Phrase tables are well formed, hold the phrases the game asks for in every
# language, and every phrase with speech has a clip of plausible length;
# sound effects, music, pictures and the font exist and look sane; looping
# sounds join without a click. Clips are Ogg Opus, mono. Prints one line per
# fault, exits 1 on any.
set -uo pipefail

ASSETS=${1:?usage: $0 ASSETS_DIR SOURCE_DIR}
SRC=${2:?usage: $0 ASSETS_DIR SOURCE_DIR SOUND_TABLE}
# dir<TAB>name<TAB>min_s<TAB>max_s<TAB>once|loop, one line per sound the generator declares
SOUNDS=${3:?usage: $0 ASSETS_DIR SOURCE_DIR SOUND_TABLE}
passed=0
failed=0

fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
pass() { passed=$((passed + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "channels seconds" of an Ogg Opus file, or nothing if unreadable.
opus_info() {
    opusinfo "$1" 2>/dev/null | awk '
        /Channels:/ { c = $2 }
        /Playback length:/ { split($3, t, "m:"); s = t[1] * 60 + t[2] }
        /(ERROR|WARNING|Invalid)/ { bad = 1 }
        END { if (c && s && !bad) print c, s }'
}

# The clip decoded to a WAV under the work folder (for sox), printed; nothing if it fails.
decoded() {
    local out
    out="$work/$(echo "$1" | md5sum | cut -c1-16).wav"
    [[ -f "$out" ]] || opusdec --quiet --rate 48000 "$1" "$out" >/dev/null 2>&1 || { rm -f "$out"; return 1; }
    echo "$out"
}

# check_clip FILE MIN_S MAX_S: exists, Ogg Opus mono, decodes, length in range.
check_clip() {
    local f=$1 lo=$2 hi=$3 info ch secs
    if [[ ! -f "$f" ]]; then
        fail "$f: missing"
        return 1
    fi
    info=$(opus_info "$f")
    if [[ -z "$info" ]] || ! decoded "$f" >/dev/null; then
        fail "$f: not a readable Ogg Opus file"
        return 1
    fi
    read -r ch secs <<<"$info"
    if [[ "$ch" != 1 ]]; then
        fail "$f: has $ch channels; expected mono"
        return 1
    fi
    if ! awk -v d="$secs" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(d >= lo && d <= hi) }'; then
        fail "$f: lasts ${secs}s, expected ${lo}-${hi}s"
        return 1
    fi
    pass
}

# check_level FILE MIN_DB MAX_DB: peak level in range (not silent, not clipping).
check_level() {
    local f=$1 lo=$2 hi=$3 pk
    pk=$(sox "$(decoded "$f")" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    if ! awk -v p="$pk" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(p != "" && p >= lo && p <= hi) }'; then
        fail "$f: peak ${pk:-?} dBFS, expected $lo..$hi"
        return 1
    fi
    pass
}

# check_seam FILE: the jump from the last sample back to the first is not
# much larger than the steps just before and after it: no click at the loop.
check_seam() {
    local f verdict
    f=$(decoded "$1")
    verdict=$( { sox "$f" -t dat - trim -0.02 2>/dev/null | awk '!/^;/ { print "t", $2 }'
                 sox "$f" -t dat - trim 0 0.02 2>/dev/null | awk '!/^;/ { print "h", $2 }'; } |
        awk '
            function abs(x) { return x < 0 ? -x : x }
            $1 == "t" { if (nt++) m = (abs($2 - last) > m ? abs($2 - last) : m); last = $2; next }
            $1 == "h" { if (nh++) m = (abs($2 - prev) > m ? abs($2 - prev) : m); else first = $2; prev = $2 }
            END {
                if (!nt || !nh) { print "unreadable"; exit }
                jump = abs(first - last)
                if (jump > 1.5 * m + 0.002) printf "jumps by %.4f at the loop point; steps nearby are at most %.4f", jump, m
            }')
    if [[ -n "$verdict" ]]; then
        fail "$1: loop seam $verdict"
        return 1
    fi
    pass
}

# ---- phrases ----------------------------------------------------------------

# Phrases the game looks up: key and what it needs (t: text, s: speech).
required=(molodec:s pravilno:s velikolepno:s verno:s zamechatelno:s
    nebeda:s neverno:s povtori:s
    cifra_1:ts cifra_2:ts odnu:ts dve:ts
    skolko:ts GdeBolshe:t GdeMenshe:t GdeBolsheClip:s GdeMensheClip:s
    viberi:ts poloji:ts vkusno:s
    avtobus/start_clip:s rastav/start_clip:s borsh/start_clip:s propisi/start_clip:s
    skolko/start_clip:s bolshe/start_clip:s
    Exit:t Music:t Language:t LangName:t)
for n in 1 2 3 4 5 6 7 8 9 10; do required+=("cifra$n:ts" "$n/stix:s"); done
for veg in Kapusta Kartoshka Perec Luk Morkov Svekla Pomidor; do required+=("${veg}1:ts" "${veg}2:ts"); done

shopt -s nullglob
tables=("$SRC"/assets/phrases/*.tsv)
[[ ${#tables[@]} -ge 2 ]] || fail "$SRC/assets/phrases: expected at least two phrase tables, found ${#tables[@]}"
first_keys=""
for table in "${tables[@]}"; do
    lang=$(basename "$table" .tsv)
    copy="$ASSETS/phrases/$lang.tsv"
    if cmp -s "$table" "$copy"; then pass; else fail "$copy: missing or differs from $table"; fi

    # Table lint: fields, key syntax, repeats.
    lint=$(awk -F'\t' -v file="$table" '
        /^#/ || /^[ \t]*$/ { next }
        NF != 3 { printf "%s:%d: %d fields, expected key<TAB>text<TAB>speech\n", file, NR, NF; next }
        $1 !~ /^[A-Za-z0-9_]+(\/[A-Za-z0-9_]+)?$/ { printf "%s:%d: bad key \"%s\"\n", file, NR, $1; next }
        ($1 in seen) { printf "%s:%d: key \"%s\" repeats line %d\n", file, NR, $1, seen[$1]; next }
        { seen[$1] = NR }
        $2 == "" && $3 == "" { printf "%s:%d: \"%s\" has neither text nor speech\n", file, NR, $1 }' "$table")
    if [[ -n "$lint" ]]; then
        while IFS= read -r line; do fail "$line"; done <<<"$lint"
    else
        pass
    fi

    # text[key] is "+" or "-" (has text or not); speech[key] is the speech.
    # The marker keeps the middle field non-empty, so read splits it right.
    declare -A text=() speech=()
    while IFS=$'\t' read -r key t s; do
        text[$key]=$t
        speech[$key]=$s
    done < <(awk -F'\t' '!/^#/ && NF == 3 { printf "%s\t%s\t%s\n", $1, ($2 == "" ? "-" : "+"), $3 }' "$table")

    for req in "${required[@]}"; do
        key=${req%:*}
        need=${req##*:}
        if [[ -z "${text[$key]+x}" ]]; then
            fail "$table: phrase \"$key\" missing"
            continue
        fi
        [[ $need == *t* && "${text[$key]}" != "+" ]] && { fail "$table: phrase \"$key\" needs text"; continue; }
        [[ $need == *s* && -z "${speech[$key]}" ]] && { fail "$table: phrase \"$key\" needs speech"; continue; }
        pass
    done

    # Every language has the same phrases.
    keys=$(printf '%s\n' "${!text[@]}" | sort)
    if [[ -z "$first_keys" ]]; then
        first_keys=$keys
        first_lang=$lang
    else
        only_first=$(comm -23 <(echo "$first_keys") <(echo "$keys") | tr '\n' ' ')
        only_this=$(comm -13 <(echo "$first_keys") <(echo "$keys") | tr '\n' ' ')
        [[ -n "$only_first" ]] && fail "$table: lacks phrases that $first_lang has: $only_first"
        [[ -n "$only_this" ]] && fail "$table: has phrases that $first_lang lacks: $only_this"
        [[ -z "$only_first$only_this" ]] && pass
    fi

    # A clip for every phrase with speech, and none for the others.
    declare -A clips=()
    for key in "${!speech[@]}"; do
        [[ -n "${speech[$key]}" ]] || continue
        name=${key//\//__}
        clips[$name]=1
        case "$key" in
            */stix) max=20 ;;
            *start_clip) max=8 ;;
            *) max=4 ;;
        esac
        check_clip "$ASSETS/voice/$lang/$name.opus" 0.15 "$max"
    done
    for clip in "$ASSETS/voice/$lang"/*.opus; do
        name=$(basename "$clip" .opus)
        [[ -n "${clips[$name]:-}" ]] || fail "$clip: no phrase with speech for this clip"
    done
    for wav in "$ASSETS/voice/$lang"/*.wav; do fail "$wav: left over from an older build"; done
    unset text speech clips
done

# ---- sound effects and music ------------------------------------------------

[[ -s "$SOUNDS" ]] || fail "$SOUNDS: no sounds declared"
while IFS=$'\t' read -r dir name lo hi kind; do
    f="$ASSETS/$dir/$name.opus"
    check_clip "$f" "$lo" "$hi" || continue
    if [[ "$dir" == music ]]; then
        check_level "$f" -20 -3
    else
        check_level "$f" -12 -0.5
    fi
    [[ "$kind" == loop ]] && check_seam "$f"
done <"$SOUNDS"

# ---- pictures and font ------------------------------------------------------

manifest="$SRC/assets/art/icons.tsv"
sprites=$(awk -F'\t' '!/^#/ && NF >= 2 { print $1 }' "$manifest")
[[ -n "$sprites" ]] || fail "$manifest: no pictures listed"
for sprite in $sprites; do
    f="$ASSETS/art/$sprite.svg"
    if [[ ! -s "$f" ]]; then
        fail "$f: missing"
    elif ! head -c 200 "$f" | grep -q '^<svg .*viewBox="'; then
        fail "$f: not a standalone SVG with a viewBox"
    elif grep -q -E '<clipPath|<mask|<use|<filter|clip-path=' "$f"; then
        fail "$f: uses SVG features that SDL_image does not draw"
    else
        pass
    fi
done

font="$ASSETS/fonts/main.ttf"
magic=$(head -c 4 "$font" 2>/dev/null | od -An -tx1 | tr -d ' \n')
if [[ ! -f "$font" ]]; then
    fail "$font: missing"
elif [[ "$magic" != 00010000 && "$magic" != 74727565 && "$magic" != 4f54544f ]]; then
    fail "$font: not a TrueType/OpenType font"
elif [[ $(stat -c %s "$font") -lt 20000 ]]; then
    fail "$font: suspiciously small"
else
    pass
fi

echo "content_assets: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
