#!/usr/bin/env bash
# Fails, listing them, when tracked C++ files differ from what the committed .clang-format makes of them,
# or when the include graph between the layers has a cycle or a forbidden edge (scripts/check-layers.py).
set -euo pipefail
cd "$(dirname "$0")/.."
layers=0
python3 scripts/check-layers.py || layers=1
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
differ=()
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then differ+=("$file"); fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#differ[@]} -gt 0 ]; then
  echo "check-format: ${#differ[@]} file(s) differ from .clang-format (run clang-format -i on them):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "check-format: every C++ file matches .clang-format"
exit $layers
