#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz and runs them.
#
#   tools/fuzz.sh [SECONDS [TARGET...]]  runs every target (or those named) for SECONDS
#                                        (default 60), side by side
#   tools/fuzz.sh --check [TARGET...]    a short fixed run of each, as the tests do: the
#                                        inputs of fuzz/<target>/corpus/, then a fixed number
#                                        of changed inputs from a fixed seed
#
# Inputs that reach new code collect in build-fuzz/corpus/<target>/. An input that breaks a
# target is written to build-fuzz/crashes/<target>/: mend the code, then copy the input to
# fuzz/<target>/corpus/ so every check runs it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-fuzz"

check=0
seconds=60
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
elif [ $# -gt 0 ]; then
  seconds="$1"
  shift
  case "$seconds" in ''|*[!0-9]*) echo "usage: tools/fuzz.sh [SECONDS [TARGET...]] | --check [TARGET...]" >&2; exit 2 ;; esac
fi
runs="${FUZZ_CHECK_RUNS:-20000}"

cmake -S . -B "$out" -DSCHITALKA_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$out" -j"${JOBS:-$(nproc)}" > "$out/build.log" 2>&1 || { cat "$out/build.log"; exit 1; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/*/fuzz.cpp; do targets+=("$(basename "$(dirname "$d")")"); done
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy

suffix=""
[ $check -eq 1 ] && suffix=".check"
pids=()
for t in "${targets[@]}"; do
  [ -x "$out/fuzz_$t" ] || { echo "fuzz: no target $t" >&2; exit 2; }
  mkdir -p "$out/corpus/$t" "$out/crashes/$t" "$out/log"
  if [ $check -eq 1 ]; then
    # New inputs go to a folder of their own, never into the repository's.
    fresh="$(mktemp -d)"
    args=(-runs="$runs" -seed=1 "$fresh" "fuzz/$t/corpus")
  else
    args=(-max_total_time="$seconds" "$out/corpus/$t" "fuzz/$t/corpus")
  fi
  # A target may bring a dictionary of the words of its format.
  [ -f "fuzz/$t/dict" ] && args=(-dict="fuzz/$t/dict" "${args[@]}")
  "$out/fuzz_$t" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/crashes/$t/" "${args[@]}" > "$out/log/$t$suffix.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  log="$out/log/$t$suffix.log"
  if wait "${pids[$i]}"; then
    n="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    echo "fuzz $t: ${n:-?} inputs, nothing found"
  else
    echo "fuzz $t: FAILED (log: $log)"
    tail -40 "$log"
    failed=1
  fi
done
exit $failed
