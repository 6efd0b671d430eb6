#!/usr/bin/env bash
# Length, RMS and peak level of voice clips, as sox measures them.
#   levels.sh VOICE_DIR LANG CLIP...   (CLIP as in the manifest, e.g. 6__stix)
set -euo pipefail
dir=${1:?usage: $0 VOICE_DIR LANG CLIP...}
lang=${2:?usage: $0 VOICE_DIR LANG CLIP...}
shift 2
tmp=$(mktemp --suffix=.wav)
trap 'rm -f "$tmp"' EXIT
printf '%-22s %8s %8s %8s\n' clip "length s" "RMS dB" "peak dB"
for clip in "$@"; do
    opusdec --quiet --rate 48000 "$dir/$lang/$clip.opus" "$tmp" >/dev/null 2>&1
    sox "$tmp" -n stats 2>&1 | awk -v c="$clip" '
        /^Length s/ { l = $3 } /^RMS lev dB/ { r = $4 } /^Pk lev dB/ { p = $4 }
        END { printf "%-22s %8.2f %8.1f %8.1f\n", c, l, r, p }'
done
