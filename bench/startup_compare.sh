#!/usr/bin/env bash
# Time from start to a mapped window, a program against a minimal Qt program with one empty
# window, on a private Xvfb; prints both medians, their ratio, the same for the processor time
# each had used by then, and the program's resident memory a second after its window showed. The two are started in turns, so that a busy moment
# of the machine falls on both. The program runs in a copy of the program folder, which is its
# current folder too: its first start writes what it keeps there, the others read it, as a
# user's starts do.
#   startup_compare.sh PROGRAM_DIR MINIMAL_PROGRAM TIME_TO_WINDOW PROGRAM WINDOW_NAME [RUNS]
set -euo pipefail
program_dir=$(realpath "$1")
minimal=$(realpath "$2")
timer=$(realpath "$3")
program=$4
window=$5
runs=${6:-15}

source "$(dirname "$0")/compare_lib.sh"
compare_setup "$program_dir"

# start_to_window NAME COMMAND...: sets elapsed to the milliseconds until a window of that
# name is mapped and cpu to the processor milliseconds used by then; the program is left
# running as $pid.
start_to_window() {
  local name=$1 result
  shift
  result=$(cd "$work/bin" && "$timer" "$name" "$@") || { echo "startup_compare: $* showed no window \"$name\"" >&2; exit 1; }
  read -r elapsed pid cpu <<<"$result"
}


program_times=()
minimal_times=()
program_cpu=()
minimal_cpu=()
rss_kb=""
for i in $(seq 1 "$runs"); do
  start_to_window "minimal window" "$minimal"
  minimal_times+=("$elapsed")
  minimal_cpu+=("$cpu")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  start_to_window "$window" "./$program"
  program_times+=("$elapsed")
  program_cpu+=("$cpu")
  if [ "$i" = 1 ]; then
    sleep 1
    rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  fi
  kill "$pid"; wait "$pid" 2>/dev/null || true
done

program_median=$(printf '%s\n' "${program_times[@]}" | median)
minimal_median=$(printf '%s\n' "${minimal_times[@]}" | median)
program_cpu_median=$(printf '%s\n' "${program_cpu[@]}" | median)
minimal_cpu_median=$(printf '%s\n' "${minimal_cpu[@]}" | median)
printf '%-34s %s\n' "runs:" "$runs" \
  "$program, start to \"$window\":" "${program_times[*]} ms; median $program_median ms" \
  "minimal Qt window:" "${minimal_times[*]} ms; median $minimal_median ms" \
  "ratio $program / minimal:" "$(ratio "$program_median" "$minimal_median")" \
  "$program, processor time by then:" "${program_cpu[*]} ms; median $program_cpu_median ms" \
  "minimal Qt window, processor time:" "${minimal_cpu[*]} ms; median $minimal_cpu_median ms" \
  "ratio of processor times:" "$(ratio "$program_cpu_median" "$minimal_cpu_median")" \
  "$program resident after 1 s:" "$((rss_kb / 1024)) MiB ($rss_kb kB)"
