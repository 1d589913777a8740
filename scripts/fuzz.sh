#!/usr/bin/env bash
# Fuzzes one loader of outside files: scripts/fuzz.sh TARGET SECONDS, TARGET one of level_file, picture,
# prefs, item_catalogue, sell_scenery, animator_controller, scene_file, input_script, figure_file, ui_layout,
# shop_catalogue, menu_layout. Builds the libFuzzer targets with clang in build-fuzz/, replays the target's
# seed corpus (tests/fuzz/corpus/TARGET) and what earlier runs found (build-fuzz/corpus/TARGET), then fuzzes
# for SECONDS.
# A finding stops the run with status 1 and leaves the input as build-fuzz/findings/TARGET-*.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || [[ ! "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh level_file|picture|prefs|item_catalogue|sell_scenery|animator_controller|scene_file|input_script|figure_file|ui_layout|shop_catalogue|menu_layout SECONDS" >&2
  exit 2
fi
target=$1 seconds=$2
case "$target" in
  level_file) max_len=16384 ;;
  picture) max_len=8192 ;;
  prefs) max_len=4096 ;;
  item_catalogue) max_len=16384 ;;
  sell_scenery) max_len=8192 ;;
  animator_controller) max_len=4096 ;;
  scene_file) max_len=4096 ;;
  input_script) max_len=4096 ;;
  figure_file) max_len=16384 ;;
  ui_layout) max_len=16384 ;;
  shop_catalogue) max_len=8192 ;;
  menu_layout) max_len=4096 ;;
  *) echo "scripts/fuzz.sh: no fuzz target '$target' (see the usage line)" >&2; exit 2 ;;
esac
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_FUZZ=ON \
    -DQUILLORY_BENCH=OFF -DQUILLORY_WINDOW=OFF -DQUILLORY_WERROR="${QUILLORY_WERROR:-OFF}" >/dev/null
fi
cmake --build build-fuzz -j"$jobs" --target "fuzz_$target"

seeds=tests/fuzz/corpus/$target
found=build-fuzz/corpus/$target
mkdir -p "$found" build-fuzz/findings
binary=build-fuzz/tests/fuzz/fuzz_$target
# A picture of the fuzz target's side limit needs 1 MB; far more from one input is a finding.
options=(-dict="tests/fuzz/$target.dict" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256
         -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1)
# Every known input once, then new ones for the time given.
"$binary" "${options[@]}" -runs=0 "$found" "$seeds"
"$binary" "${options[@]}" -max_total_time="$seconds" "$found" "$seeds"
