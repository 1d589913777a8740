#!/usr/bin/env bash
# Process-level figures of the real executable, each divided by a bare SDL2 + OpenGL window on the same
# driver (build/bench/bare_window) measured in the same run: first frame, idle CPU, drawing CPU while an
# 8-pen level's pens run, and exit until the whole process is gone; then peak memory over many levels.
# Each figure is taken REPS times (default 3) and printed as min / median / max. On a loaded machine the
# absolute times swing; the ratios are what to read.
# Usage: bench/measure_process.sh BUILD_DIR   (REPS=5 bench/measure_process.sh build)
set -euo pipefail
build=${1:-build}
reps=${REPS:-3}
exe="$build/app/quillory"
[ -x "$exe" ] || exe="$build/quillory"
floor="$build/bench/bare_window"
[ -x "$floor" ] || { echo "no $floor: build the bare_window target" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
drawLevel=29  # one of the two 8-pen levels, the most of any level
idleSeconds=8
drawSeconds=5  # its pens run for about 7 s after PLAY

# Nanoseconds of CPU of a whole process (every live thread) and of its main thread, from schedstat.
cpu_ns() {
    local pid=$1 total=0 t ns main
    for t in /proc/"$pid"/task/*/schedstat; do
        read -r ns _ <"$t" 2>/dev/null || continue
        total=$((total + ns))
    done
    read -r main _ <"/proc/$pid/task/$pid/schedstat"
    echo "$total $main"
}

# Percent of one core over an interval, from two cpu_ns readings and the wall nanoseconds between them.
percent() { awk -v a="$1" -v b="$2" -v w="$3" 'BEGIN { printf "%.2f", (b - a) * 100 / w }'; }

# "min median max" of the numbers on stdin.
spread() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s median %s max %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# Sends SIGTERM to a child of this shell and sets `gone_ms` to the milliseconds until its last thread has
# ended: `wait` returns only then (a main thread that is a zombie while others still exit does not count).
gone_ms=0
stop_and_time() {
    local pid=$1 start end
    start=$(date +%s%N)
    kill -TERM "$pid"
    wait "$pid" || true
    end=$(date +%s%N)
    gone_ms=$(((end - start) / 1000000))
}

# Waits (up to a minute) until `file` has a line `text`.
await_line() {
    local file=$1 text=$2 i
    for ((i = 0; i < 6000; ++i)); do
        grep -qx "$text" "$file" 2>/dev/null && return 0
        sleep 0.01
    done
    echo "no \"$text\" in $file within a minute" >&2
    return 1
}

# Lines "name game floor ratio" gathered per figure, printed at the end.
results="$data/results"
: >"$results"
note() { echo "$1 $2 $3 $(ratio "$2" "$3")" >>"$results"; }

first_frames() {  # driver label
    local driver=$1 label=$2 rep game bare
    for ((rep = 0; rep < reps; ++rep)); do
        rm -rf "$data/first"
        game=$(SDL_VIDEODRIVER=$driver "$exe" --data-dir "$data/first" --frames 1 2>/dev/null |
            sed -n 's/.*first frame \([0-9]*\) ms after launch.*/\1/p')
        bare=$(SDL_VIDEODRIVER=$driver "$floor" --first-frame | sed -n 's/first frame \([0-9]*\) ms.*/\1/p')
        note "first_frame_$label" "$game" "$bare"
    done
}

# Idle CPU and the exit from the idle desk, then drawing CPU and the exit from a drawing level; once per repeat.
idle_drawing_and_exits() {
    local rep game bare ga gma ba bma gb gmb bb bmb w0 w gameGone bareGone
    for ((rep = 0; rep < reps; ++rep)); do
        # The idle desk beside the bare clear-and-swap loop, at the same time (the same load).
        rm -rf "$data/idle"
        "$exe" --data-dir "$data/idle" --level 1 >/dev/null 2>&1 &
        game=$!
        "$floor" --idle &
        bare=$!
        sleep 3  # past start-up
        read -r ga gma < <(cpu_ns "$game")
        read -r ba bma < <(cpu_ns "$bare")
        w0=$(date +%s%N)
        sleep "$idleSeconds"
        read -r gb gmb < <(cpu_ns "$game")
        read -r bb bmb < <(cpu_ns "$bare")
        w=$(($(date +%s%N) - w0))
        note idle_cpu_process "$(percent "$ga" "$gb" "$w")" "$(percent "$ba" "$bb" "$w")"
        note idle_cpu_main_thread "$(percent "$gma" "$gmb" "$w")" "$(percent "$bma" "$bmb" "$w")"
        stop_and_time "$game"
        gameGone=$gone_ms
        stop_and_time "$bare"
        bareGone=$gone_ms  # the exit floor: a bare window closing the way such a program does
        note exit_idle_ms "$gameGone" "$bareGone"

        # An 8-pen level once PLAY is pressed, beside one textured full-window quad a frame.
        rm -rf "$data/draw"
        "$exe" --data-dir "$data/draw" --level "$drawLevel" --autoplay >"$data/draw.out" 2>/dev/null &
        game=$!
        "$floor" --quad &
        bare=$!
        await_line "$data/draw.out" "press play"
        sleep 0.5  # the pens are on their way
        read -r ga gma < <(cpu_ns "$game")
        read -r ba bma < <(cpu_ns "$bare")
        w0=$(date +%s%N)
        sleep "$drawSeconds"
        read -r gb gmb < <(cpu_ns "$game")
        read -r bb bmb < <(cpu_ns "$bare")
        w=$(($(date +%s%N) - w0))
        grep -q "^level $drawLevel score" "$data/draw.out" &&
            echo "warning: the pens finished inside the drawing window (machine too slow?)" >&2
        note draw_cpu_main_thread "$(percent "$gma" "$gmb" "$w")" "$(percent "$bma" "$bmb" "$w")"
        note draw_cpu_process "$(percent "$ga" "$gb" "$w")" "$(percent "$ba" "$bb" "$w")"
        stop_and_time "$game"
        note exit_drawing_ms "$gone_ms" "$bareGone"
        kill -TERM "$bare"
        wait "$bare" || true
    done
}

# Every figure gathered so far, each as game, floor and ratio with their spreads.
print_results() {
    local name
    echo "process figures, $reps runs each, game / bare window on the same driver ($SDL_VIDEODRIVER unless named):"
for name in $(awk '!seen[$1]++ { print $1 }' "$results"); do
    echo "  $name: game $(awk -v n="$name" '$1 == n { print $2 }' "$results" | spread)" \
        "| floor $(awk -v n="$name" '$1 == n { print $3 }' "$results" | spread)" \
        "| ratio $(awk -v n="$name" '$1 == n { print $4 }' "$results" | spread)"
done
echo "  (first frames in ms, CPU in % of one core; idle floor: clear and swap 60 times a second;" \
    "drawing floor: one textured full-window quad a frame; exit floor: the clear-and-swap window's;" \
    "level $drawLevel has 8 pens)"
}

peak() {  # peak RSS in MB of a command
    /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.0f MB", $1/1024}'
}

# Peak memory over few and many levels, headless and windowed (SKIP_MEMORY=1 leaves it out).
memory_figures() {
    rm -rf "$data/h3" "$data/h50" "$data/w3" "$data/w50"
    echo "headless autoplay peak RSS: 3 levels $(peak "$exe" --data-dir "$data/h3" --headless --autoplay-levels 3), 50 levels $(peak "$exe" --data-dir "$data/h50" --headless --autoplay-levels 50)"
    echo "windowed autoplay peak RSS: 3 levels $(peak "$exe" --data-dir "$data/w3" --autoplay-levels 3), 50 levels $(peak "$exe" --data-dir "$data/w50" --autoplay-levels 50)"
}

# One function per section: a new section is a function of its own, called here.
first_frames offscreen offscreen
if [ -n "${DISPLAY:-}" ]; then first_frames x11 x11; fi
idle_drawing_and_exits
print_results
if [ -z "${SKIP_MEMORY:-}" ]; then memory_figures; fi
# The levels' weight: start-up with 30 and 300 levels listed, and the windowed desk's own memory share.
[ -n "${SKIP_LEVELS:-}" ] || "$(dirname "$0")/measure_levels.sh" "$build"
