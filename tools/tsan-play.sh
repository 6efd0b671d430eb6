#!/usr/bin/env bash
# Plays the game built with ThreadSanitizer: the menu (its rate dialog opened by a tap, then
# left to the monkey) and two scenes, each for 60 s of game time under the monkey, and the menu
# in a window (SDL's offscreen one: the first scene built while the window opens, the painter's
# workers, the sound device's thread) for 10 s. Fails on any report (TSAN_OPTIONS exitcode),
# on a crash, or when a run does not end.
# Usage: tools/tsan-play.sh GAME ASSETS
set -euo pipefail
game=$1
assets=$2
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 exitcode=66} suppressions=$(cd "$(dirname "$0")" && pwd)/tsan.supp"
export SDL_AUDIODRIVER=dummy
play() {
    local scene=$1 seed=$2 how=--headless name=$1
    shift 2
    [[ $scene == window:* ]] && { scene=${scene#window:}; how=; name=window-$scene; }
    if ! timeout 600 "$game" $how --assets "$assets" --settings "$settings" --scene "$scene" --seconds 60 \
        --monkey "$seed" "$@" > "$settings/$name.out" 2> "$settings/$name.err"; then
        echo "tsan-play: $name (monkey $seed) failed:" >&2
        cat "$settings/$name.err" >&2
        return 1
    fi
    echo "tsan-play: $name: $(grep '^monkey:' "$settings/$name.out" || true)"
}
# The rate button stands at the top of the menu, right of the middle, at 1280x720.
play glavnaya 11 --tap 3,4.2@1 --tap 3,4.2@30 &
menu=$!
play morkovka 12 &
carrot=$!
SDL_VIDEODRIVER=offscreen play window:glavnaya 14 --seconds 10 &
window=$!
play raskraska 13
wait "$window"
wait "$menu"
wait "$carrot"
