#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHITALKA_TESTS=OFF -DSCHITALKA_BENCH=OFF > /dev/null
cmake --build build -j"$(nproc)"
exec ./build/schitalka "$@"
