#!/usr/bin/env bash
# Figures of the levels' weight on the process, taken REPS times (default 5), printed as min / median:
#  - start-up, launch to exit of one frame, with the catalogue listing the 30 shipped levels and with it
#    listing them ten times over (300 entries, a copied asset folder of links), headless and windowed, each
#    with its peak memory; the goal is 300 / 30 <= 1.2 in time, peak memory within 10 %;
#  - the windowed desk's own memory: the game's resident memory, idle at level 1, minus a bare SDL2 + GL
#    window's (build/bench/bare_window) on the same driver, measured side by side; the goal is <= 150 MB.
# Usage: bench/measure_levels.sh BUILD_DIR   (REPS=7 bench/measure_levels.sh build; SKIP_GROWTH=1 for the
# desk's share alone). Also run at the end of bench/measure_process.sh.
set -euo pipefail
build=${1:-build}
reps=${REPS:-5}
exe="$build/app/quillory"
[ -x "$exe" ] || exe="$build/quillory"
floor="$build/bench/bare_window"
[ -x "$floor" ] || { echo "no $floor: build the bare_window target" >&2; exit 1; }
assets=${ASSETS:-$(cd "$(dirname "$0")/.." && pwd)/assets}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An asset folder whose catalogue lists the shipped levels `times` times over, every other file a link.
listed_copy() {  # folder times
    local folder=$1 times=$2 entry
    mkdir -p "$folder/levels"
    for entry in "$assets"/*; do [ "$(basename "$entry")" = levels ] || ln -s "$entry" "$folder/"; done
    for entry in "$assets"/levels/*; do
        [ "$(basename "$entry")" = catalogue.json ] || ln -s "$entry" "$folder/levels/"
    done
    jq --argjson times "$times" '(.levels | length) as $n
        | .levels = [range($times) as $r | .levels[]]
        | .order = [range($times) as $r | .order[] | . + $r * $n]' \
        "$assets/levels/catalogue.json" >"$folder/levels/catalogue.json"
}

# "min median" (and max) of the numbers on stdin.
min_median() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s median %s", v[1], v[int((NR + 1) / 2)] }'; }
min_median_max() {
    sort -g | awk '{ v[NR] = $1 } END { printf "min %s median %s max %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Milliseconds from launch to exit and peak RSS in MB of one start with one frame, as "ms MB".
one_start() {  # asset folder, extra options...
    local folder=$1 start end
    shift
    rm -rf "$work/data"
    start=$(date +%s%N)
    /usr/bin/time -o "$work/time" -f '%M' "$exe" --data-dir "$work/data" --assets "$folder" --level 1 --frames 1 \
        "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $(awk '{ printf "%.0f", $1 / 1024 }' "$work/time")"
}

catalogue_growth() {
    listed_copy "$work/a30" 1
    listed_copy "$work/a300" 10
    local mode rep n
    for mode in headless windowed; do
        local opts=()
        [ "$mode" = headless ] && opts=(--headless)
        : >"$work/$mode"
        for ((rep = 0; rep < reps; ++rep)); do
            # Side by side in each round, so the machine's load falls on both alike.
            for n in 30 300; do echo "$n $(one_start "$work/a$n" "${opts[@]}")" >>"$work/$mode"; done
        done
        local t30 t300 m30 m300
        t30=$(awk '$1 == 30 { print $2 }' "$work/$mode" | median)
        t300=$(awk '$1 == 300 { print $2 }' "$work/$mode" | median)
        m30=$(awk '$1 == 30 { print $3 }' "$work/$mode" | median)
        m300=$(awk '$1 == 300 { print $3 }' "$work/$mode" | median)
        echo "  start-up $mode, launch to exit of one frame, $reps runs:" \
            "30 levels $(awk '$1 == 30 { print $2 }' "$work/$mode" | min_median) ms," \
            "300 levels $(awk '$1 == 300 { print $2 }' "$work/$mode" | min_median) ms;" \
            "300 / 30 $(awk -v a="$t300" -v b="$t30" 'BEGIN { printf "%.2f", a / b }') (goal <= 1.2)"
        echo "  peak memory $mode: 30 levels $(awk '$1 == 30 { print $3 }' "$work/$mode" | min_median) MB," \
            "300 levels $(awk '$1 == 300 { print $3 }' "$work/$mode" | min_median) MB;" \
            "300 / 30 $(awk -v a="$m300" -v b="$m30" 'BEGIN { printf "%.2f", a / b }') (goal <= 1.1)"
    done
}

rss_mb() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

desk_share() {
    local rep game bare
    : >"$work/share"
    for ((rep = 0; rep < reps; ++rep)); do
        rm -rf "$work/desk"
        "$exe" --data-dir "$work/desk" --assets "$assets" --level 1 >/dev/null 2>&1 &
        game=$!
        "$floor" --idle &
        bare=$!
        sleep 4  # past start-up and the first level's pictures
        echo "$(rss_mb "$game") $(rss_mb "$bare")" >>"$work/share"
        kill -TERM "$game" "$bare"
        wait "$game" "$bare" || true
    done
    echo "  windowed desk at level 1, resident memory, $reps runs: game $(awk '{ print $1 }' "$work/share" | min_median) MB," \
        "bare window $(awk '{ print $2 }' "$work/share" | min_median) MB," \
        "the desk's own share $(awk '{ print $1 - $2 }' "$work/share" | min_median_max) MB (goal <= 150 MB)"
}

echo "levels' weight on the process ($SDL_VIDEODRIVER driver):"
[ -n "${SKIP_GROWTH:-}" ] || catalogue_growth
desk_share
