#!/usr/bin/env bash
# Sets up the machine, builds the project twice (Release into build/, and with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan/) and runs every test (unit, window and
# end-to-end) in both. Both suites run whatever the first one gives; any failure, a sanitizer
# report included, fails the whole.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh release
scripts/build.sh sanitize

failed=()
for folder in build build-asan; do
  echo "== tests in $folder"
  (cd "$folder" && ctest --output-on-failure -j "$(nproc)") || failed+=("$folder")
done
if ((${#failed[@]})); then
  echo "test.sh: tests failed in ${failed[*]}" >&2
  exit 1
fi
echo "test.sh: every test passed in build and build-asan"
