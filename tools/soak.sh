#!/usr/bin/env bash
# The long soak before a release: the monkey (a child who never stops) plays every scene of
# the scene table for an hour of game time per seed, under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the checks of tests/app/monkey_test.cpp: no crash, live
# objects and heap bounded, no scene stuck, Back always reaches the menu.
#
#   tools/soak.sh [-t SECONDS] [-s SEEDS] [-j JOBS]     (defaults: 3600, 1,2,3,4,5, 6)
#
# Prints a line of figures per scene and seed, then every fault with the command line that
# replays it; exits 1 when there was any. The full output is kept in build-asan/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=3600
seeds=1,2,3,4,5
jobs=6
while getopts "t:s:j:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    s) seeds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) echo "usage: tools/soak.sh [-t SECONDS] [-s SEEDS] [-j JOBS]" >&2; exit 2 ;;
  esac
done

tools/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSCHITALKA_SANITIZE=ON -DSCHITALKA_BENCH=OFF > /dev/null
cmake --build build-asan -j"$jobs" --target schitalka schitalka_tests
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
export SCHITALKA_MONKEY_SECONDS=$seconds

out=build-asan/soak
rm -rf "$out"
mkdir -p "$out"
scenes=$(build-asan/schitalka_tests --gtest_list_tests --gtest_filter='EveryScene/MonkeyPlays.*' | awk '/^  /{n = split($1, p, "/"); print p[n]}')
echo "soak: $(echo "$scenes" | wc -w) scenes x seeds $seeds, ${seconds} s of game time each, $jobs at a time"

started=$(date +%s)
for scene in $scenes; do
  for seed in ${seeds//,/ }; do echo "$scene $seed"; done
done | xargs -P "$jobs" -L 1 sh -c '
  SCHITALKA_MONKEY_SEEDS=$1 build-asan/schitalka_tests --gtest_filter="EveryScene/MonkeyPlays.*/$0" \
    > "'"$out"'/$0-$1.txt" 2>&1 || echo "$0 seed $1: FAILED" >> "'"$out"'/failed"
'
elapsed=$(( $(date +%s) - started ))

cat "$out"/*.txt | grep -h '^\[monkey\]' | sort || true
if [ -s "$out/failed" ]; then
  echo
  for f in "$out"/*.txt; do
    grep -h -B1 -A2 -E '^t=[0-9.]+ |Failure|ERROR: |runtime error' "$f" | grep -v '^--$' || true
  done
  echo
  echo "soak: $(wc -l < "$out/failed") of $(ls "$out"/*.txt | wc -l) runs failed, in ${elapsed} s; output in $out/"
  exit 1
fi
echo "soak: all $(ls "$out"/*.txt | wc -l) runs passed, in ${elapsed} s"
