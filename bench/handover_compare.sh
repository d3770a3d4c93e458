#!/usr/bin/env bash
# Time from the click that ends rootdrill's splash to its mapped main window, against a minimal
# Qt program's whole start to its one empty window, on a private Xvfb; prints both medians and
# their ratio. The click comes a second after the splash showed, as a learner's does, from
# xdotool, whose own start counts against rootdrill. The two are measured in turns, so that a
# busy moment of the machine falls on both. rootdrill runs in a copy of the program folder.
#   handover_compare.sh PROGRAM_DIR MINIMAL_PROGRAM TIME_TO_WINDOW [RUNS]
set -euo pipefail
program_dir=$(realpath "$1")
minimal=$(realpath "$2")
timer=$(realpath "$3")
runs=${4:-15}

source "$(dirname "$0")/compare_lib.sh"
compare_setup "$program_dir"

# to_window NAME COMMAND...: sets elapsed to the milliseconds from starting COMMAND until a
# window of that whole name is mapped, and started to the pid of COMMAND.
to_window() {
  local name=$1 result cpu
  shift
  result=$(cd "$work/bin" && "$timer" "$name" "$@") || { echo "handover_compare: $* showed no window \"$name\"" >&2; exit 1; }
  read -r elapsed started cpu <<<"$result"
}


handover_times=()
minimal_times=()
for _ in $(seq 1 "$runs"); do
  to_window "minimal window" "$minimal"
  minimal_times+=("$elapsed")
  kill "$started"; wait "$started" 2>/dev/null || true

  to_window "青禾学苑 启动" ./rootdrill
  pid=$started
  sleep 1
  splash=$(xdotool search --onlyvisible --name '^青禾学苑 启动$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$splash")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  to_window "青禾学苑" xdotool click 1
  handover_times+=("$elapsed")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  pid=""
done

handover_median=$(printf '%s\n' "${handover_times[@]}" | median)
minimal_median=$(printf '%s\n' "${minimal_times[@]}" | median)
printf '%-34s %s\n' "runs:" "$runs" \
  "rootdrill, click to main window:" "${handover_times[*]} ms; median $handover_median ms" \
  "minimal Qt window, start to window:" "${minimal_times[*]} ms; median $minimal_median ms" \
  "ratio handover / minimal:" "$(ratio "$handover_median" "$minimal_median")"
