#!/usr/bin/env bash
# Time from start to a mapped window, codepeek against a minimal Qt program with one empty
# window, on a private Xvfb; prints both medians, their ratio, and codepeek's resident memory
# once it is loaded. The first start of codepeek writes its codepeek.ini; the others read it,
# as a user's starts do.
#   startup_compare.sh PROGRAM_DIR MINIMAL_PROGRAM TIME_TO_WINDOW [RUNS]
set -euo pipefail
program_dir=$(realpath "$1")
minimal=$(realpath "$2")
timer=$(realpath "$3")
runs=${4:-9}

work=$(mktemp -d /tmp/zm-startup.XXXXXX)
number_file="$work/display"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
cp -a "$program_dir/." "$work/bin/"
# A missing help text would stop codepeek's start at a message box.
[ -f "$work/bin/help/help_codepeek.txt" ] || { mkdir -p "$work/bin/help"; echo help >"$work/bin/help/help_codepeek.txt"; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do [ -s "$number_file" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$number_file")"

# start_to_window NAME COMMAND...: sets elapsed to the milliseconds until a window of that
# name is mapped; the program is left running as $pid.
start_to_window() {
  local name=$1 result
  shift
  result=$(cd "$work/bin" && "$timer" "$name" "$@") || { echo "startup_compare: $* showed no window \"$name\"" >&2; exit 1; }
  elapsed=${result% *}
  pid=${result#* }
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

codepeek_times=()
minimal_times=()
rss_kb=""
for i in $(seq 1 "$runs"); do
  # Taken in turns, so a busy moment of the machine falls on both.
  start_to_window "minimal window" "$minimal"
  minimal_times+=("$elapsed")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  start_to_window "青禾学苑 编码查询" ./codepeek
  codepeek_times+=("$elapsed")
  if [ "$i" = 1 ]; then
    sleep 1
    rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  fi
  kill "$pid"; wait "$pid" 2>/dev/null || true
done

codepeek_median=$(printf '%s\n' "${codepeek_times[@]}" | median)
minimal_median=$(printf '%s\n' "${minimal_times[@]}" | median)
echo "runs:                          $runs"
echo "codepeek, start to window:     ${codepeek_times[*]} ms; median $codepeek_median ms"
echo "minimal Qt window:             ${minimal_times[*]} ms; median $minimal_median ms"
echo "ratio codepeek / minimal:      $(awk -v a="$codepeek_median" -v b="$minimal_median" 'BEGIN {printf "%.2f", a / b}')"
echo "codepeek resident once loaded: $((rss_kb / 1024)) MiB ($rss_kb kB)"
