#!/usr/bin/env bash
# Regenerates the level art: every level's pictures and paths, the catalogue, the colour-blind symbols and
# assets/levels/contact_sheet.png. Extra arguments go to the generator (a contact sheet path, a preview folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LEVELART_BUILD_DIR:-$root/build-art}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target levelart -j8
"$build/assets/levelart" "$root/assets" "$@"
