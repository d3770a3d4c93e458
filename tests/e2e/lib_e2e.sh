# Shared steps of the end-to-end scripts; sourced, not run.
# Each test gets a private copy of the program folder, so it can change data files freely.
set -euo pipefail

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# e2e_copy_program_folder: sets WORK to a fresh copy of $PROGRAM_DIR, removed at exit.
e2e_copy_program_folder() {
  WORK=$(mktemp -d /tmp/zm-e2e.XXXXXX)
  trap 'e2e_cleanup' EXIT
  cp -a "$PROGRAM_DIR/." "$WORK/"
}

# e2e_start_display: a private Xvfb on a free display number; sets DISPLAY.
e2e_start_display() {
  local n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      local i
      for i in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
      done
      kill "$XVFB_PID" 2>/dev/null || true
    fi
  done
  e2e_fail "no X display could be started"
}

# e2e_wait_window NAME [SECONDS]: prints the id of the first visible window whose name matches.
e2e_wait_window() {
  local name=$1 limit=${2:-15} i id
  for i in $(seq 1 $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

e2e_cleanup() {
  local pid
  for pid in ${E2E_PIDS:-}; do kill "$pid" 2>/dev/null || true; done
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
  # The trap's status would otherwise become the script's at a natural end.
  return 0
}
