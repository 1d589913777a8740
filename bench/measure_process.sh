#!/usr/bin/env bash
# Process-level figures of the real executable: idle and drawing CPU in a window, peak memory over many
# levels, and how long it takes to exit after being told to close. Usage: bench/measure_process.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
exe="$build/app/quillory"
[ -x "$exe" ] || exe="$build/quillory"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen
tick=$(getconf CLK_TCK)

# CPU of a process (and of its main thread) over `seconds`, from /proc/PID/stat utime+stime, in % of one core.
cpu_of() {
    local pid=$1 seconds=$2
    sleep 2  # past start-up
    local a b ma mb
    a=$(awk '{print $14+$15}' "/proc/$pid/stat")
    ma=$(awk '{print $14+$15}' "/proc/$pid/task/$pid/stat")
    sleep "$seconds"
    b=$(awk '{print $14+$15}' "/proc/$pid/stat")
    mb=$(awk '{print $14+$15}' "/proc/$pid/task/$pid/stat")
    echo "process $(((b - a) * 100 / (tick * seconds))) %, main thread $(((mb - ma) * 100 / (tick * seconds))) %"
}

# Sends SIGTERM and reports the milliseconds until the process is gone.
exit_time() {
    local pid=$1 start end
    start=$(date +%s%N)
    kill -TERM "$pid"
    # Gone, or a zombie: the process has ended (its parent reaps it later).
    while [ -e "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do sleep 0.005; done
    end=$(date +%s%N)
    echo "exit $(((end - start) / 1000000)) ms after close"
}

"$exe" --data-dir "$data/idle" --level 1 >/dev/null 2>&1 &
pid=$!
echo "idle desk, level 1, window: $(cpu_of $pid 10)"
echo "idle desk: $(exit_time $pid)"

"$exe" --data-dir "$data/draw" --level 10 --autoplay >/dev/null 2>&1 &
pid=$!
echo "autoplay drawing level 10 (7 pens, the most of any level), window: $(cpu_of $pid 10)"
echo "drawing: $(exit_time $pid)"

peak() {  # peak RSS in MB of a command
    /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.0f MB", $1/1024}'
}
rm -rf "$data/h3" "$data/h50" "$data/w3" "$data/w50"
echo "headless autoplay peak RSS: 3 levels $(peak "$exe" --data-dir "$data/h3" --headless --autoplay-levels 3), 50 levels $(peak "$exe" --data-dir "$data/h50" --headless --autoplay-levels 50)"
echo "windowed autoplay peak RSS: 3 levels $(peak "$exe" --data-dir "$data/w3" --autoplay-levels 3), 50 levels $(peak "$exe" --data-dir "$data/w50" --autoplay-levels 50)"
