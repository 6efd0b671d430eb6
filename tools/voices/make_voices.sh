#!/usr/bin/env bash
# Synthesises the voice clips of every phrase table.
#
#   make_voices.sh PHRASES_DIR ASSETS_DIR WORK_DIR [JOBS]
#
# For each PHRASES_DIR/<lang>.tsv (key<TAB>text<TAB>speech) every phrase with
# speech becomes ASSETS_DIR/voice/<lang>/<key with / as __>.opus: espeak-ng,
# then sox trims the silence around it, pads it a little, resamples to
# 48000 Hz (Opus's own rate) and normalises it, and opusenc makes it Ogg Opus
# (mono, 24 kbit/s: plenty for speech).
# WORK_DIR keeps what each clip was made from, so a rerun only synthesises
# phrases whose speech (or this script) changed, and drops clips of removed
# phrases.
set -euo pipefail

ESPEAK=${ESPEAK:-espeak-ng}
SOX=${SOX:-sox}
OPUSENC=${OPUSENC:-opusenc}
BITRATE=24
SPEED=130
PITCH=65

voice_for() {
    case "$1" in
        ru) echo "ru+f3" ;;
        en) echo "en-us+f3" ;;
        *) return 1 ;;
    esac
}

# One clip. Argument: lang<TAB>name<TAB>speech<TAB>recipe
make_one() {
    local lang name speech recipe
    IFS=$'\t' read -r lang name speech recipe <<<"$1"
    local out="$ASSETS/voice/$lang/$name.opus"
    local done_file="$WORK/$lang/$name.made"
    if [[ -f "$out" && -f "$done_file" ]] && [[ "$(cat "$done_file")" == "$recipe" ]]; then
        return 0
    fi
    local raw="$WORK/$lang/$name.raw.wav" pcm="$WORK/$lang/$name.pcm.wav" tmp="$WORK/$lang/$name.tmp.opus"
    if ! "$ESPEAK" -b 1 -v "$(voice_for "$lang")" -s "$SPEED" -p "$PITCH" -w "$raw" "$speech"; then
        echo "voice $lang/$name: espeak-ng failed on: $speech" >&2
        return 1
    fi
    # Trim both ends (silence + reverse twice), then a short pad so the
    # first consonant is not cut by the mixer's fade-in.
    if ! "$SOX" -q "$raw" -b 16 -c 1 -e signed-integer "$pcm" \
            silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse \
            rate -v 48000 norm -1 pad 0.02 0.04; then
        echo "voice $lang/$name: sox failed" >&2
        return 1
    fi
    if ! "$OPUSENC" --quiet --bitrate "$BITRATE" "$pcm" "$tmp"; then
        echo "voice $lang/$name: opusenc failed" >&2
        return 1
    fi
    mv -f "$tmp" "$out"
    rm -f "$raw" "$pcm"
    printf '%s' "$recipe" >"$done_file"
    echo "voice $lang/$name"
}

if [[ "${1:-}" == "--one" ]]; then
    make_one "$2"
    exit
fi

if [[ $# -lt 3 ]]; then
    echo "usage: $0 PHRASES_DIR ASSETS_DIR WORK_DIR [JOBS]" >&2
    exit 2
fi
PHRASES=$1
ASSETS=$2
WORK=$3
JOBS=${4:-$(nproc 2>/dev/null || echo 4)}
export ASSETS WORK ESPEAK SOX OPUSENC

for tool in "$ESPEAK" "$SOX" "$OPUSENC"; do
    command -v "$tool" >/dev/null || { echo "$tool not found" >&2; exit 1; }
done

# Everything that changes how a clip sounds: a change here remakes all clips.
script_sum=$(sha1sum "$0" | cut -c1-12)

jobs_file=$(mktemp)
trap 'rm -f "$jobs_file"' EXIT
start=$EPOCHREALTIME
total=0
shopt -s nullglob
tables=("$PHRASES"/*.tsv)
[[ ${#tables[@]} -gt 0 ]] || { echo "no phrase tables in $PHRASES" >&2; exit 1; }

for table in "${tables[@]}"; do
    lang=$(basename "$table" .tsv)
    voice=$(voice_for "$lang") || { echo "$table: no voice set up for language '$lang'" >&2; exit 1; }
    mkdir -p "$ASSETS/voice/$lang" "$WORK/$lang"

    # Check the table and list name<TAB>speech of phrases with speech.
    list=$(awk -F'\t' -v file="$table" '
        /^#/ || /^[ \t]*$/ { next }
        {
            sub(/\r$/, "")
            if (NF != 3) { printf "%s:%d: expected key<TAB>text<TAB>speech, got %d fields\n", file, NR, NF > "/dev/stderr"; bad = 1; next }
            if ($1 !~ /^[A-Za-z0-9_]+(\/[A-Za-z0-9_]+)?$/) { printf "%s:%d: bad key \"%s\"\n", file, NR, $1 > "/dev/stderr"; bad = 1; next }
            if ($1 in seen) { printf "%s:%d: key \"%s\" repeats line %d\n", file, NR, $1, seen[$1] > "/dev/stderr"; bad = 1; next }
            seen[$1] = NR
            if ($3 != "") { name = $1; gsub(/\//, "__", name); print name "\t" $3 }
        }
        END { exit bad }' "$table") || exit 1

    declare -A wanted=()
    while IFS=$'\t' read -r name speech; do
        [[ -n "$name" ]] || continue
        wanted[$name]=1
        total=$((total + 1))
        printf '%s\t%s\t%s\t%s\0' "$lang" "$name" "$speech" \
            "$script_sum|$voice|$SPEED|$PITCH|$BITRATE|$speech" >>"$jobs_file"
    done <<<"$list"

    # Drop clips whose phrase is gone or lost its speech, and clips of the
    # older WAV form.
    for clip in "$ASSETS/voice/$lang"/*.opus "$ASSETS/voice/$lang"/*.wav; do
        name=$(basename "${clip%.*}")
        if [[ -z "${wanted[$name]:-}" ]]; then
            rm -f "$clip" "$WORK/$lang/$name.made"
            echo "voice $lang/$name removed"
        elif [[ "$clip" == *.wav ]]; then
            rm -f "$clip"
        fi
    done
    unset wanted
done

xargs -0 -n1 -P "$JOBS" bash "$0" --one <"$jobs_file"

echo "voices: $total clips up to date ($(( (${EPOCHREALTIME/./} - ${start/./}) / 1000 )) ms)"
