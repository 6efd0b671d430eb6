#!/usr/bin/env bash
# Plays the game built with ThreadSanitizer: the menu (its rate dialog opened by a tap, then
# left to the monkey) and two scenes, each for 60 s of game time under the monkey. Fails on
# any report (TSAN_OPTIONS exitcode), on a crash, or when a run does not end.
# Usage: tools/tsan-play.sh GAME ASSETS
set -euo pipefail
game=$1
assets=$2
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 exitcode=66}"
export SDL_AUDIODRIVER=dummy
play() {
    local scene=$1 seed=$2
    shift 2
    if ! timeout 600 "$game" --headless --assets "$assets" --settings "$settings" --scene "$scene" --seconds 60 \
        --monkey "$seed" "$@" > "$settings/$scene.out" 2> "$settings/$scene.err"; then
        echo "tsan-play: $scene (monkey $seed) failed:" >&2
        cat "$settings/$scene.err" >&2
        return 1
    fi
    echo "tsan-play: $scene: $(grep '^monkey:' "$settings/$scene.out" || true)"
}
# The rate button stands at the top of the menu, right of the middle, at 1280x720.
play glavnaya 11 --tap 3,4.2@1 --tap 3,4.2@30 &
menu=$!
play morkovka 12 &
carrot=$!
play raskraska 13
wait "$menu"
wait "$carrot"
