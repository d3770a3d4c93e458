#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of their own, and fuzzes one target for a while.
#
#   tests/fuzz/run_fuzzers.sh TARGET SECONDS [libFuzzer options...]
#
# TARGET is scrambled_tables, lookup_display, codepeek_settings, help_documents, user_document
# or colon_commands. The build folder is $ZM_FUZZ_BUILD, or build-fuzz at the top of the tree.
# The fuzzer starts from the seeds in tests/fuzz/corpus/TARGET, which it only reads; what it
# finds grows in BUILD/fuzz-corpus/TARGET, crashing inputs land in BUILD/fuzz-artifacts/TARGET,
# and the whole output in BUILD/fuzz-logs/TARGET.log. Seeds stay hand-made: copy only a
# minimized crashing input into the tree, beside the fix that it shows.
set -euo pipefail

usage() {
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
target=$1
seconds=$2
shift 2

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZM_FUZZ_BUILD:-$root/build-fuzz}
seeds=$root/tests/fuzz/corpus/$target
[ -d "$seeds" ] || { echo "no such fuzz target: $target" >&2; usage; }

mkdir -p "$build"
# Two fuzzers may start at once; one build at a time keeps the folder whole.
(
  flock 9
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZM_LIBFUZZER=ON \
    "-DCMAKE_CXX_FLAGS=-g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    >/dev/null
  cmake --build "$build" -j2 --target "fuzz_$target"
) 9>"$build/.fuzz-build.lock"

corpus=$build/fuzz-corpus/$target
artifacts=$build/fuzz-artifacts/$target
mkdir -p "$corpus" "$artifacts" "$build/fuzz-logs"
options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
         -artifact_prefix="$artifacts/")
dictionary=$root/tests/fuzz/dictionaries/$target.dict
[ -f "$dictionary" ] && options+=(-dict="$dictionary")

# The targets' scratch folders go to memory where the machine has it: the atomic saves they
# make flush to disk, which would slow every run down to the disk's pace.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
"$build/tests/fuzz/fuzz_$target" "${options[@]}" "$@" "$corpus" "$seeds" 2>&1 | tee "$build/fuzz-logs/$target.log"
