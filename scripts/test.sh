#!/usr/bin/env bash
# Builds and runs every test: once plainly, once under AddressSanitizer + UndefinedBehaviorSanitizer.
# Warnings are errors here. The benchmarks are built, not run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
source scripts/cache-root.sh
# CMake takes the compiler launcher from these when it first configures a build folder.
if use_ccache; then export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
# scripts/fuzz.sh and scripts/web.sh configure their own builds with it.
export QUILLORY_WERROR=ON

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Benchmarks are not needed for the sanitizer run.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DQUILLORY_SANITIZE=ON -DQUILLORY_BENCH=OFF -DQUILLORY_WERROR=ON
cmake --build build-san -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp ctest --test-dir build-san --output-on-failure -j"$jobs"

# The loaders of outside files under libFuzzer: each target's corpus replayed, then 20 s of new inputs.
for target in level_file picture prefs; do
  scripts/fuzz.sh "$target" 20
done
# The newer loaders get 10 s each, so CI stays fast; longer campaigns are run by hand.
for target in item_catalogue sell_scenery animator_controller scene_file input_script figure_file ui_layout shop_catalogue menu_layout; do
  scripts/fuzz.sh "$target" 10
done

# The same game built for the browser and played by touch in headless Chromium.
scripts/web.sh
scripts/test-web.sh
# Last, so a formatting slip does not hide the test results.
scripts/check-format.sh
