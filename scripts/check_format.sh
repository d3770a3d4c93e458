#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as .clang-format says, and names the files
# with the command that lays them out. Runs from any folder.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find bench common lookup platform tools trainer typing tests -name '*.cpp' -o -name '*.h' | sort)
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if ((${#unformatted[@]})); then
  printf 'not laid out as .clang-format says: %s\n' "${unformatted[@]}" >&2
  echo "lay them out with: clang-format -i FILE..." >&2
  exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
