#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Extra arguments go to the game.
# JOBS=N limits the build jobs (default: one a core).
set -euo pipefail
cd "$(dirname "$0")"
jobs="${JOBS:-$(nproc)}"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHITALKA_TESTS=OFF -DSCHITALKA_BENCH=OFF > /dev/null
cmake --build build -j"$jobs"
exec ./build/schitalka "$@"
