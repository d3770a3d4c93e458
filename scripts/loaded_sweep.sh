#!/usr/bin/env bash
# The whole suite on a loaded machine: runs every test of each build RUNS times with
# `ctest -j 2` while stress-ng keeps every core busy, and reports each run's failures. A test
# that fails only here depends on the machine's speed, which no test may.
#   scripts/loaded_sweep.sh [RUNS [FOLDER...]]
# RUNS defaults to 3, the folders to build and build-asan, which must have been built
# (scripts/build.sh release, scripts/build.sh sanitize). Each run's ctest output is kept in
# FOLDER/loaded-sweep/run-N.log. CTEST_ARGS adds to ctest's arguments (for example "-R e2e_"
# to sweep a part). Exit status 1 when any run of any build failed a test.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true
folders=("$@")
((${#folders[@]})) || folders=(build build-asan)

command -v stress-ng >/dev/null || { echo "loaded_sweep: stress-ng is missing (scripts/setup.sh installs it)" >&2; exit 2; }
for folder in "${folders[@]}"; do
  [ -f "$folder/CTestTestfile.cmake" ] || { echo "loaded_sweep: $folder is not built" >&2; exit 2; }
done

# The load runs in a process group of its own, so that all its workers end with it.
setsid stress-ng --cpu "$(nproc)" --quiet &
stress=$!
stop_load() {
  kill -TERM -- "-$stress" 2>/dev/null || true
  wait "$stress" 2>/dev/null || true
}
trap stop_load EXIT

failed_runs=0
for run in $(seq 1 "$runs"); do
  for folder in "${folders[@]}"; do
    mkdir -p "$folder/loaded-sweep"
    log="$folder/loaded-sweep/run-$run.log"
    start=$SECONDS
    status=0
    # shellcheck disable=SC2086 # CTEST_ARGS is a list of arguments
    (cd "$folder" && ctest -j 2 --output-on-failure ${CTEST_ARGS:-}) >"$log" 2>&1 || status=$?
    summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
    load=$(cut -d ' ' -f 1-3 /proc/loadavg)
    echo "run $run, $folder: ${summary:-no ctest summary (status $status)}; $((SECONDS - start)) s, load $load"
    if [ "$status" != 0 ]; then
      failed_runs=$((failed_runs + 1))
      # ctest lists the failed tests below this line, one a line.
      sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' | sed 's/^\s*/    /' || true
    fi
  done
done
if ((failed_runs)); then
  echo "loaded_sweep: $failed_runs of $((runs * ${#folders[@]})) suite runs failed" >&2
  exit 1
fi
echo "loaded_sweep: every test passed in all $((runs * ${#folders[@]})) suite runs"
