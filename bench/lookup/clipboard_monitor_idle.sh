#!/usr/bin/env bash
# How often codepeek wakes while nothing is copied, with the clipboard monitor on and off, each
# on a private Xvfb of its own, all measured over the same minute: the context switches of all
# its threads (voluntary and not) and the CPU ticks it used. A second program folder, when given,
# is measured beside the first (an older build, say).
#   bench/lookup/clipboard_monitor_idle.sh PROGRAM_DIR [SECONDS] [OTHER_PROGRAM_DIR]
set -euo pipefail
first=$1
seconds=${2:-60}
second=${3:-}

work=$(mktemp -d /tmp/zm-idle.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# start NAME PROGRAM_DIR MONITOR: codepeek from a copy of PROGRAM_DIR on a display of its own.
declare -A program
start() {
  local name=$1 folder=$work/$1 numberFile=$work/$1.display
  cp -a "$2/." "$folder/"
  mkdir -p "$folder/help"
  [ -f "$folder/help/help_codepeek.txt" ] || echo help >"$folder/help/help_codepeek.txt"
  printf '%s\n' "<?xml version='1.0' encoding='gb2312' standalone='yes'?>" \
    "<codepeek><Setting Left=\"1000\" Top=\"900\" StayOnTop=\"0\" UpCase=\"0\" Monitor=\"$3\"/></codepeek>" \
    >"$folder/codepeek.ini"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
  pids+=($!)
  until [ -s "$numberFile" ]; do sleep 0.1; done
  (cd "$folder" && DISPLAY=":$(head -n 1 "$numberFile")" exec ./codepeek >"$work/$name.log" 2>&1) &
  program[$name]=$!
  pids+=($!)
}

# switches PID: one line per thread, its id and its context switches (voluntary and not).
switches() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(awk '/ctxt_switches/ {n += $2} END {print n}' "$task/status" 2>/dev/null)"
  done
}
ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }

start monitor_on "$first" 1
start monitor_off "$first" 0
if [ -n "$second" ]; then
  start other_monitor_on "$second" 1
  start other_monitor_off "$second" 0
fi
sleep 5  # started, the dictionary loaded, the first look at the clipboard taken
for name in "${!program[@]}"; do
  switches "${program[$name]}" >"$work/$name.switches"
  ticks "${program[$name]}" >"$work/$name.ticks"
done
sleep "$seconds"
printf '%-18s %12s %10s %10s\n' program "wake-ups" "per s" "CPU ticks"
for name in $(printf '%s\n' "${!program[@]}" | sort); do
  # Threads that ended in the minute (a pool's idle worker) are left out; new ones count whole.
  woken=$(switches "${program[$name]}" | awk 'NR == FNR {before[$1] = $2; next}
    {n += $2 - ($1 in before ? before[$1] : 0)} END {print n}' "$work/$name.switches" -)
  used=$(($(ticks "${program[$name]}") - $(cat "$work/$name.ticks")))
  awk -v n="$name" -v s="$woken" -v t="$used" -v d="$seconds" \
    'BEGIN { printf "%-18s %12d %10.2f %10d\n", n, s, s / d, t }'
done
