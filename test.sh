#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is
# missing) and runs every test, after a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSCHITALKA_SANITIZE=ON -DSCHITALKA_BENCH=OFF > /dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
# A short fixed run of every fuzz target (clang, build-fuzz) over its seed inputs.
tools/fuzz.sh --check
cd build-asan && ctest --output-on-failure -j"$(nproc)"
