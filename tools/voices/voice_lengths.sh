#!/usr/bin/env bash
# Prints the length of every voice clip, per language.
#   voice_lengths.sh ASSETS_DIR
set -euo pipefail
dir=${1:?usage: $0 ASSETS_DIR}/voice
seconds() {
    opusinfo "$1" 2>/dev/null | awk '/Playback length:/ { split($3, t, "m:"); printf "%.2f", t[1] * 60 + t[2] }'
}
printf '%-22s' "clip"
langs=()
for d in "$dir"/*/; do langs+=("$(basename "$d")"); printf '%10s' "$(basename "$d") s"; done
echo
names=$(for l in "${langs[@]}"; do ls "$dir/$l"; done | sort -u)
for n in $names; do
    printf '%-22s' "${n%.opus}"
    for l in "${langs[@]}"; do
        if [[ -f "$dir/$l/$n" ]]; then printf '%10s' "$(seconds "$dir/$l/$n")"; else printf '%10s' "-"; fi
    done
    echo
done
