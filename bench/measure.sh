#!/usr/bin/env bash
# The game against the floor (bench/floor: a bare SDL window), in one run, under a virtual
# display of its own:
#   - CPU of every scene of the scene table left alone, music on and off (SETTLE seconds to
#     settle, then MEASURE seconds counted; 100 = one core, all threads);
#   - the first frame in a window at 1280x720, 2560x1440 and 3840x2160: wall-clock time from
#     the launch to the first presented frame, median of STARTS starts after one start to
#     warm the caches (the system's, and the game's pictures kept in a scratch folder);
#   - peak memory (resident) of those starts, median;
# each printed with its ratio to the floor's figure.
#
#   bench/measure.sh [BUILD_DIR]
#
# BUILD_DIR (default build-bench) holds schitalka, schitalka_floor and assets/:
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSCHITALKA_TESTS=OFF
#   cmake --build build-bench --target schitalka schitalka_floor
# Needs Xvfb (apt-get install xvfb). Environment: SETTLE (20), MEASURE (20), STARTS (10),
# JOBS (4: scenes measured at once; the machine should have that many idle cores),
# SCENES (default: every scene of scenes/scene_table.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
settle=${SETTLE:-20}
measure=${MEASURE:-20}
starts=${STARTS:-10}
jobs=${JOBS:-4}
game="$build/schitalka"
floor="$build/schitalka_floor"
for p in "$game" "$floor"; do
    [[ -x "$p" ]] || { echo "no $p: build the targets schitalka and schitalka_floor first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)" >&2; exit 2; }
scenes=${SCENES:-$(sed -n -e 's/^ *{"\([a-z_0-9]*\)", build.*/\1/p' -e 's/^ *numberSceneRow(\([0-9]*\),.*/\1/p' scenes/scene_table.cpp)}

scratch=$(mktemp -d)
d=90
while [[ -e /tmp/.X11-unix/X$d || -e /tmp/.X$d-lock ]]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 3840x2160x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=":$d" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_CACHE_HOME="$scratch/cache"  # the pictures the warm-up start keeps, and nobody else's
sleep 1

# settings DIR on|off: a settings folder with the music on or off.
settings() {
    mkdir -p "$1"
    printf '# schitalka settings v1\nlang English\n' >"$1/settings.txt"
    [[ $2 == off ]] && printf 'musicOn 0\n' >>"$1/settings.txt"
    return 0
}

# cpu NAME COMMAND...: the CPU share of COMMAND left alone, appended to $scratch/cpu.
cpu() {
    local name=$1
    shift
    "$@" >/dev/null 2>&1 &
    local pid=$! hz a b s1 s2
    hz=$(getconf CLK_TCK)
    sleep "$settle"
    a=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || true)
    s1=$(date +%s.%N)
    sleep "$measure"
    b=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || true)
    s2=$(date +%s.%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [[ -z $a || -z $b ]]; then
        echo "$name exited" >>"$scratch/cpu"
    else
        awk -v n="$name" -v a="$a" -v b="$b" -v s1="$s1" -v s2="$s2" -v hz="$hz" \
            'BEGIN { printf "%s %.2f\n", n, (b - a) / hz / (s2 - s1) * 100 }' >>"$scratch/cpu"
    fi
}

echo "CPU left alone: ${settle} s to settle, ${measure} s counted, $jobs at a time"
pids=()
# later COMMAND...: runs COMMAND in the background once fewer than $jobs runs are under way.
later() {
    while :; do
        local left=()
        for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && left+=("$p"); done
        pids=("${left[@]}")
        ((${#pids[@]} < jobs)) && break
        sleep 1
    done
    "$@" &
    pids+=($!)
}
later cpu "floor:present" "$floor" present 1280x720
later cpu "floor:sprite" "$floor" sprite 1280x720
for s in $scenes; do
    for m in on off; do
        settings "$scratch/s-$s-$m" "$m"
        later cpu "$s:$m" "$game" --scene "$s" --settings "$scratch/s-$s-$m"
    done
done
for p in "${pids[@]}"; do wait "$p" || true; done

value() { awk -v k="$1" '$1 == k { print $2 }' "$scratch/cpu"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 <= 0) print "-"; else printf "%.2fx", a / b }'; }
floor_idle=$(value floor:present)
floor_anim=$(value floor:sprite)
printf '%-16s %9s %9s %9s %12s\n' "scene" "music on" "off" "on-off" "on/floor"
printf '%-16s %9s %9s\n' "floor present" "$floor_idle" "" 
printf '%-16s %9s %9s\n' "floor sprite" "$floor_anim" ""
for s in $scenes; do
    on=$(value "$s:on")
    off=$(value "$s:off")
    diff=$(awk -v a="$on" -v b="$off" 'BEGIN { if (a == "" || b == "") print "-"; else printf "%+.2f", a - b }')
    printf '%-16s %9s %9s %9s %12s\n' "$s" "${on:--}" "${off:--}" "$diff" "$(ratio "$on" "$floor_idle")"
done

# start NAME COMMAND...: one start to its first frame; appends "ms kB" to $scratch/start-NAME.
start() {
    local name=$1
    shift
    local t0 log="$scratch/log"
    t0=$(date +%s.%N)
    /usr/bin/time -f "peak %M" "$@" --verbose >"$log" 2>&1 || true
    awk -v t0="$t0" '/first frame presented at/ { ms = ($NF - t0) * 1000 } /^peak / { kb = $2 }
        END { if (ms != "" && kb != "") printf "%.1f %d\n", ms, kb }' "$log" >>"$scratch/start-$name"
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", v[int((NR + 1) / 2)]; else printf "-" }'; }

echo
echo "First frame (ms from launch, median of $starts second starts) and peak memory (MB, median)"
printf '%-10s %9s %9s %7s %9s %9s %9s\n' "size" "game ms" "floor ms" "ratio" "game MB" "floor MB" "+MB"
settings "$scratch/start" on
for size in 1280x720 2560x1440 3840x2160; do
    for ((i = 0; i <= starts; i++)); do
        start "game-$size" "$game" --size "$size" --seconds 4 --settings "$scratch/start"
        start "floor-$size" timeout -s INT 4 "$floor" present "$size"
    done
    for who in game floor; do
        tail -n +2 "$scratch/start-$who-$size" >"$scratch/kept-$who-$size" || true  # the warm-up start goes
    done
    gms=$(cut -d' ' -f1 "$scratch/kept-game-$size" | median)
    fms=$(cut -d' ' -f1 "$scratch/kept-floor-$size" | median)
    gmb=$(awk '{ print $2 / 1024 }' "$scratch/kept-game-$size" | median)
    fmb=$(awk '{ print $2 / 1024 }' "$scratch/kept-floor-$size" | median)
    printf '%-10s %9s %9s %7s %9s %9s %9s\n' "$size" "$gms" "$fms" "$(ratio "$gms" "$fms")" "$gmb" "$fmb" \
        "$(awk -v a="$gmb" -v b="$fmb" 'BEGIN { if (a == "-" || b == "-") print "-"; else printf "%+.1f", a - b }')"
done
