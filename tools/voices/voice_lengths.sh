#!/usr/bin/env bash
# Prints the length, peak and RMS level of every voice clip, per language.
#   voice_lengths.sh ASSETS_DIR
set -euo pipefail
dir=${1:?usage: $0 ASSETS_DIR}/voice
printf '%-22s' "clip"
langs=()
for d in "$dir"/*/; do langs+=("$(basename "$d")"); printf '%10s' "$(basename "$d") s"; done
echo
names=$(for l in "${langs[@]}"; do ls "$dir/$l"; done | sort -u)
for n in $names; do
    printf '%-22s' "${n%.wav}"
    for l in "${langs[@]}"; do
        if [[ -f "$dir/$l/$n" ]]; then printf '%10.2f' "$(soxi -D "$dir/$l/$n")"; else printf '%10s' "-"; fi
    done
    echo
done
