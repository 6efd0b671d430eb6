#!/usr/bin/env bash
# Stages the game's content for the page: a copy of ASSETS in OUT (the clips are Ogg Opus
# already, as small as the page needs them). Files gone from the content go from the copy.
#   web/stage-assets.sh ASSETS OUT
set -euo pipefail
src="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"

(cd "$src" && find . -type f) | while read -r f; do
  if [ ! -f "$out/$f" ] || [ "$src/$f" -nt "$out/$f" ]; then
    mkdir -p "$(dirname "$out/$f")"
    cp -p "$src/$f" "$out/$f"
  fi
done
(cd "$out" && find . -type f) | while read -r f; do
  [ -f "$src/$f" ] || rm -f "$out/$f"
done
