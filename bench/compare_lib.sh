# Shared by the comparison scripts (sourced): a copy of the program folder to run in, a private
# Xvfb, and the median and ratio of the times measured. Whatever a script leaves running in
# $pid, and the display, end with it.

# compare_setup PROGRAM_DIR: sets work (the folder, with the program folder copied to
# $work/bin) and DISPLAY.
compare_setup() {
  work=$(mktemp -d /tmp/zm-compare.XXXXXX)
  trap compare_cleanup EXIT
  cp -a "$1/." "$work/bin/"
  local number_file="$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 100); do [ -s "$number_file" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n 1 "$number_file")"
}

# Runs under set -e: no step may fail it. The program is time_to_window's child, not ours, so it
# is only signalled.
compare_cleanup() {
  if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
