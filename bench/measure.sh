#!/usr/bin/env bash
# Start-up, scene switch, memory and size of the game, as medians of several runs; each run a
# process of its own, as the game starts.
#
#   bench/measure.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build-bench) holds schitalka_bench, schitalka and assets/; build it with
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-bench --target schitalka_bench schitalka
# The window figures need a display; without one the script uses xvfb-run when there is one
# (apt-get install xvfb xauth), and skips them otherwise. The machine should be otherwise
# idle: the figures are wall-clock times.
set -euo pipefail
build=${1:-build-bench}
runs=${2:-5}
bench="$build/schitalka_bench"
[[ -x "$bench" ]] || { echo "no $bench: build the target schitalka_bench first" >&2; exit 2; }

window=()
if [[ -z "${DISPLAY:-}" ]]; then
    if command -v xvfb-run >/dev/null; then
        window=(xvfb-run -a -s "-screen 0 1280x720x24")
    else
        window=(none)
    fi
fi

# median BENCHMARK COUNTER...: runs BENCHMARK `runs` times, prints each counter's median.
median() {
    local name=$1
    shift
    local prefix=()
    if [[ $name == *Window ]]; then
        [[ "${window[0]:-}" == none ]] && { echo "$name: no display (skipped)"; return; }
        prefix=("${window[@]}")
    fi
    local lines=""
    for ((i = 0; i < runs; i++)); do
        lines+=$("${prefix[@]}" "$bench" --benchmark_filter="^$name/" 2>/dev/null | grep "^$name/" || true)
        lines+=$'\n'
    done
    for counter in "$@"; do
        printf '%s' "$lines" | tr ' ' '\n' | awk -F= -v k="$counter" -v n="$name" '
            $1 == k { v[++c] = $2 + 0 }
            END {
                if (!c) { printf "%-20s %-18s -\n", n, k; exit }
                for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
                printf "%-20s %-18s %8.1f   (median of %d; %.1f .. %.1f)\n", n, k, v[int((c + 1) / 2)], c, v[1], v[c]
            }'
    done
}

echo "content on disk: $(du -sb "$build/assets" | cut -f1) bytes"
for d in voice music sfx art fonts; do
    [[ -d "$build/assets/$d" ]] && printf '  %-6s %9d bytes\n' "$d" "$(du -sb "$build/assets/$d" | cut -f1)"
done
median StartupHeadless ms_first_frame ms_engine ms_renderer ms_frame MB_peak
median StartupWindow ms_first_frame ms_engine ms_renderer ms_frame MB_peak
median MenuToGameHeadless ms_longest_frame ms_median_frame
median MenuToGameWindow ms_longest_frame ms_median_frame
if [[ -x "$build/schitalka" ]]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    peaks=()
    for ((i = 0; i < runs; i++)); do
        peaks+=("$(/usr/bin/time -f %M "$build/schitalka" --headless --seconds 2 --settings "$scratch" \
            --screenshot "$scratch/shot.png" 2>&1 >/dev/null | tail -1)")
    done
    printf '%s\n' "${peaks[@]}" | sort -n | awk -v c="${#peaks[@]}" \
        '{ v[NR] = $1 } END { printf "game, menu 2 s headless + picture: peak memory %.1f MB (median of %d)\n", v[int((c + 1) / 2)] / 1024, c }'
fi
