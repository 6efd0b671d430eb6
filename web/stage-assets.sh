#!/usr/bin/env bash
# Stages the game's content for the page: a copy of ASSETS in OUT, with the voice clips kept
# at 22050 Hz, the rate the speech synthesiser makes them at (the desktop content resamples
# them to 44100 Hz; the engine plays clips of any rate). A third less to download.
#   web/stage-assets.sh ASSETS OUT
set -euo pipefail
src="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
jobs="${JOBS:-$(nproc)}"
command -v sox > /dev/null || { echo "sox not found: apt-get install sox" >&2; exit 1; }

# Everything but the voices as it is; files gone from the content go from the copy too.
rsync_like() {
  (cd "$src" && find . -type f ! -path './voice/*') | while read -r f; do
    if [ ! -f "$out/$f" ] || [ "$src/$f" -nt "$out/$f" ]; then
      mkdir -p "$(dirname "$out/$f")"
      cp -p "$src/$f" "$out/$f"
    fi
  done
  (cd "$out" && find . -type f) | while read -r f; do
    [ -f "$src/$f" ] || rm -f "$out/$f"
  done
}
rsync_like

# The voices, resampled where the copy is missing or older.
(cd "$src" && find ./voice -type f -name '*.wav') | while read -r f; do
  if [ ! -f "$out/$f" ] || [ "$src/$f" -nt "$out/$f" ]; then printf '%s\0' "$f"; fi
done | (cd "$src" && xargs -0 -r -n 8 -P "$jobs" sh -c '
  out="$0"
  for f in "$@"; do
    mkdir -p "$out/$(dirname "$f")"
    sox -q -G "$f" -r 22050 -b 16 "$out/$f.tmp.wav" && mv "$out/$f.tmp.wav" "$out/$f" || exit 1
  done' "$out")
