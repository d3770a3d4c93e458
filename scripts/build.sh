#!/usr/bin/env bash
# Configures and builds the project, which stages the program folder bin/ with the default data
# set inside the build folder.
#   scripts/build.sh            Release into build/ (what ./run.sh starts)
#   scripts/build.sh sanitize   Release with AddressSanitizer and UndefinedBehaviorSanitizer
#                               into build-asan/ (what ./test.sh tests as well)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-release}" in
  release) folder=build sanitize=OFF ;;
  sanitize) folder=build-asan sanitize=ON ;;
  *) echo "usage: scripts/build.sh [release|sanitize]" >&2; exit 2 ;;
esac
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZM_SANITIZE="$sanitize"
cmake --build "$folder" -j "$(nproc)"
