#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is
# missing) and runs every test, after a short run of each fuzz target; then, in a build of
# their own under ThreadSanitizer, the engine's thread tests and the whole game played by the
# monkey.
# JOBS=N limits the build and test jobs (default: one a core).
set -euo pipefail
cd "$(dirname "$0")"
jobs="${JOBS:-$(nproc)}"
tools/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSCHITALKA_SANITIZE=ON -DSCHITALKA_BENCH=OFF > /dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
# A short fixed run of every fuzz target (clang, build-fuzz) over its seed inputs.
tools/fuzz.sh --check
cd build-asan && ctest --output-on-failure -j"$jobs"
cd ..
# The device dialogs' UI thread, the hand-over to the main thread, the settings writer and the
# mixer, under ThreadSanitizer (build-tsan: the engine's thread tests and the game, whose
# content the build above made).
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHITALKA_TSAN=ON -DSCHITALKA_TESTS=OFF \
  -DSCHITALKA_BENCH=OFF -DSCHITALKA_CONTENT=OFF > /dev/null
cmake --build build-tsan -j"$jobs" --target schitalka_tsan_tests schitalka
export TSAN_OPTIONS="halt_on_error=1 exitcode=66"
build-tsan/schitalka_tsan_tests --gtest_brief=1
# The whole game under ThreadSanitizer: the menu, its rate dialog opened by a tap, and two
# scenes, each played by the monkey for 60 s of game time. Any report fails the run.
tools/tsan-play.sh build-tsan/schitalka build-asan/assets
