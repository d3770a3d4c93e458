# Shared steps of the end-to-end scripts; sourced, not run.
# Each test gets a private copy of the program folder, so it can change data files freely.
set -euo pipefail

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# e2e_copy_program_folder: sets WORK to a fresh copy of $PROGRAM_DIR, removed at exit.
e2e_copy_program_folder() {
  WORK=$(mktemp -d /tmp/zm-e2e.XXXXXX)
  trap 'e2e_cleanup' EXIT
  cp -a "$PROGRAM_DIR/." "$WORK/"
  # A program running from the original folder holds its lock there; the copy is another folder.
  rm -f "$WORK"/*.lock
  # The learner starts from the default document, whatever a developer's runs left in the build's
  # folder (a document of an older build, a progress store with reviews due).
  rm -rf "$WORK/users"
  cp -a "$SHIPPED_USERS" "$WORK/users"
}

# e2e_start_display: a private Xvfb on a free display number; sets DISPLAY.
# Xvfb picks the number itself (-displayfd), so tests that start displays at the same time,
# from this run or another, never share one. -noreset: a server that resets when its last
# client leaves (the readiness check) refuses the program that connects next.
e2e_start_display() {
  local numberFile i
  numberFile=$(mktemp /tmp/zm-display.XXXXXX)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for i in $(seq 1 100); do
    if [ -s "$numberFile" ]; then
      export DISPLAY=":$(head -n 1 "$numberFile")"
      rm -f "$numberFile"
      xdpyinfo >/dev/null 2>&1 && return 0
      break
    fi
    sleep 0.1
  done
  rm -f "$numberFile"
  e2e_fail "no X display could be started"
}

# Every wait below waits for the thing itself; its time is a cap that ends a run that went
# wrong, generous enough for the sanitizer build on a machine whose cores are both busy.
E2E_PATIENCE=60

# e2e_wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# returns 1 when it has not within SECONDS.
e2e_wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# e2e_wait_window NAME [SECONDS]: prints the id of the first visible window whose name matches.
e2e_wait_window() {
  local name=$1 limit=${2:-$E2E_PATIENCE} i id
  for i in $(seq 1 $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

e2e_cleanup() {
  local pid mount reports=""
  # In the sanitizer build a program stops at its first report; a report from a program that
  # the test would end anyway fails the test as well.
  if [ -n "${WORK:-}" ]; then
    reports=$(grep -l -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$WORK"/*.log 2>/dev/null || true)
  fi
  for pid in ${E2E_PIDS:-}; do kill "$pid" 2>/dev/null || true; done
  # Nothing the test started outlives it.
  for pid in ${E2E_PIDS:-}; do wait "$pid" 2>/dev/null || true; done
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    # The server is gone before the next test starts its own.
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  for mount in ${E2E_MOUNTS:-}; do umount "$mount" 2>/dev/null || true; done
  if [ -n "$reports" ]; then
    echo "FAIL: sanitizer report in $reports:" >&2
    cat $reports >&2
  fi
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
  [ -z "$reports" ] || exit 1
  # The trap's status would otherwise become the script's at a natural end.
  return 0
}

# e2e_wait_window_gone NAME [SECONDS]: waits until no visible window's name matches.
e2e_wait_window_gone() {
  local name=$1 limit=${2:-$E2E_PATIENCE} i
  for i in $(seq 1 $((limit * 10))); do
    xdotool search --onlyvisible --name "$name" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# e2e_line_at X Y: the line of text at the screen point X Y, selected by a triple click and read
# back through the primary selection, which leaves the clipboard alone; empty when none. The
# selection holds a marker until the program has taken the click in and made its own, which a
# busy program may take a while to do; a line with nothing to select leaves the marker.
E2E_UNREAD="(zm-e2e: no selection yet)"
e2e_line_at() {
  local line
  # xclip stays to serve the marker until the program takes the selection; without its output
  # it holds no pipe open, so a caller's $(...) ends with this function even if none is taken.
  printf '%s' "$E2E_UNREAD" | xclip -selection primary >/dev/null 2>&1
  xdotool mousemove "$1" "$2" click --repeat 3 --delay 80 1
  for _ in $(seq 1 25); do
    line=$(xclip -o -selection primary 2>/dev/null | head -n 1)
    [ "$line" != "$E2E_UNREAD" ] && break
    sleep 0.2
  done
  [ "$line" = "$E2E_UNREAD" ] || echo "$line"
}

# e2e_wait_line_at X Y EXPECTED...: waits until the line at X Y reads one of EXPECTED; sets LINE
# to what it read last. A lookup that waits for its dictionary, the clipboard monitor's next
# tick or a loaded machine may each keep the line a while.
e2e_wait_line_at() {
  local x=$1 y=$2 expected deadline=$((SECONDS + E2E_PATIENCE))
  shift 2
  while :; do
    LINE=$(e2e_line_at "$x" "$y")
    for expected in "$@"; do [ "$LINE" = "$expected" ] && return 0; done
    [ "$SECONDS" -lt "$deadline" ] || return 1
    # Apart by more than a double-click interval, so that no triple click joins the last.
    sleep 0.5
  done
}

# e2e_start_codepeek: starts codepeek from $WORK (its current folder, where codepeek.ini
# lives) and waits until its strip is shown; sets CODEPEEK_PID and CODEPEEK_WINDOW.
CODEPEEK_TITLE="青禾学苑 编码查询"
e2e_start_codepeek() {
  # Without its help text codepeek reports that first, in a box that would hold the start.
  if [ ! -f "$WORK/help/help_codepeek.txt" ]; then
    mkdir -p "$WORK/help"
    echo "help" >"$WORK/help/help_codepeek.txt"
  fi
  (cd "$WORK" && exec ./codepeek >"$WORK/codepeek.log" 2>&1) &
  CODEPEEK_PID=$!
  E2E_PIDS="${E2E_PIDS:-} $CODEPEEK_PID"
  CODEPEEK_WINDOW=$(e2e_wait_window "$CODEPEEK_TITLE") ||
    e2e_fail "codepeek showed no window; its output: $(cat "$WORK/codepeek.log")"
}

# e2e_codepeek_line: the second line of the code box, read through the primary selection by a
# triple click.
e2e_codepeek_line() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  e2e_line_at $((X + 2 + 123)) $((Y + 2 + 25))
}

# e2e_wait_codepeek_line EXPECTED...: waits until the code box's line is one of EXPECTED; sets
# LINE.
e2e_wait_codepeek_line() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  e2e_wait_line_at $((X + 2 + 123)) $((Y + 2 + 25)) "$@"
}

# e2e_codepeek_enter TEXT [KEYS]: enters TEXT into the input box as an input method commits it,
# pasted with Ctrl+V after KEYS. xdotool types a character missing from the keyboard map by
# mapping it to a spare key for a moment, and a program slow to read its events (the sanitizer
# build) may read that key after the mapping has changed again and take another character or
# none.
e2e_codepeek_enter() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  printf '%s' "$1" | xclip -selection clipboard
  xdotool mousemove $((X + 2 + 123)) $((Y + 2 + 79)) click 1
  xdotool key ${2:-} ctrl+v
}

# e2e_wait_codepeek_input EXPECTED: waits until the input box holds EXPECTED, which tells that
# codepeek has handled the keys that entered it; sets LINE.
e2e_wait_codepeek_input() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  e2e_wait_line_at $((X + 2 + 123)) $((Y + 2 + 79)) "$1"
}

# e2e_codepeek_lookup TEXT EXPECTED...: puts TEXT in place of the input, at once after the start,
# and waits until the code box's line is one of EXPECTED; sets LINE. Entered before the
# dictionary has come from its loading thread, the text is looked up when it comes.
e2e_codepeek_lookup() {
  local text=$1
  shift
  e2e_codepeek_enter "$text" ctrl+a
  e2e_wait_codepeek_line "$@"
}

# e2e_codepeek_menu KEYS...: opens the menu by a right click on the code box and presses KEYS.
e2e_codepeek_menu() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  local before
  before=$(xdotool search --onlyvisible --pid "$CODEPEEK_PID" | wc -l)
  xdotool mousemove $((X + 2 + 123)) $((Y + 2 + 10)) click 3
  # The keys are the menu's only once it is open: one more visible window of codepeek.
  menu_open() { [ "$(xdotool search --onlyvisible --pid "$CODEPEEK_PID" | wc -l)" -gt "$before" ]; }
  e2e_wait_for "$E2E_PATIENCE" menu_open || e2e_fail "no menu on a right click on the code box"
  xdotool key "$@"
}

# e2e_quit_codepeek WHAT: quits with the menu's last item, 退　出, and waits for the end.
e2e_quit_codepeek() {
  e2e_codepeek_menu Up Return
  e2e_wait_exit "$CODEPEEK_PID" "$1: codepeek, after 退　出 on its menu," "$WORK/codepeek.log"
}

# e2e_start_rootdrill: starts rootdrill from $WORK, clicks its splash to hand over at once and
# waits for the main window; sets ROOTDRILL_PID and ROOTDRILL_WINDOW.
ROOTDRILL_TITLE="^青禾学苑$"
e2e_start_rootdrill() {
  e2e_launch_rootdrill
  e2e_enter_rootdrill
}

# e2e_launch_rootdrill: only starts rootdrill from $WORK; sets ROOTDRILL_PID.
e2e_launch_rootdrill() {
  (cd "$WORK" && exec ./rootdrill >"$WORK/rootdrill.log" 2>&1) &
  ROOTDRILL_PID=$!
  E2E_PIDS="${E2E_PIDS:-} $ROOTDRILL_PID"
}

# e2e_enter_rootdrill: clicks the splash of the rootdrill started and waits for the main
# window; sets ROOTDRILL_WINDOW.
e2e_enter_rootdrill() {
  local first
  # The splash hands over by itself after a few seconds; a test held up longer than that (a
  # loaded machine, the sanitizer build) finds the main window already: no click then.
  first=$(e2e_wait_window "^青禾学苑( 启动)?$") ||
    e2e_fail "rootdrill showed no window; its output: $(cat "$WORK/rootdrill.log")"
  if [ "$(xdotool getwindowname "$first")" != "青禾学苑" ]; then
    eval "$(xdotool getwindowgeometry --shell "$first")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  fi
  ROOTDRILL_WINDOW=$(e2e_wait_window "$ROOTDRILL_TITLE") ||
    e2e_fail "rootdrill showed no main window; its output: $(cat "$WORK/rootdrill.log")"
}

# e2e_rootdrill_point X Y: the screen point of a point given inside rootdrill's 793 x 532 main
# panel, which sits centred in the window (at 2,2 in the small layout). The full-screen layouts
# show the panel larger, by the share of the window it takes of the designed 968 x 577 one.
e2e_rootdrill_point() {
  eval "$(xdotool getwindowgeometry --shell "$ROOTDRILL_WINDOW")"
  awk -v left="$X" -v top="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    f = w / 968 < h / 577 ? w / 968 : h / 577
    if (f < 1) f = 1
    printf "%d %d\n", left + (w - 793 * f) / 2 + x * f, top + (h - 532 * f) / 2 + y * f }'
}

# e2e_click_rootdrill X Y: clicks a point given inside the main panel.
e2e_click_rootdrill() {
  local point
  point=$(e2e_rootdrill_point "$1" "$2")
  xdotool mousemove ${point% *} ${point#* } click 1
  sleep 0.3
}

# e2e_quit_rootdrill: "退　出", which saves the learner's document, and waits for the end.
# A large document, the sanitizer build's leak check at exit or a loaded machine may each take
# seconds.
e2e_quit_rootdrill() {
  e2e_click_rootdrill 102 446
  e2e_wait_exit "$ROOTDRILL_PID" "rootdrill, after 退　出," "$WORK/rootdrill.log"
}

# e2e_wait_exit PID WHAT LOG: waits for the program PID to end; fails, naming WHAT and showing
# its output LOG, unless it ends with status 0.
e2e_wait_exit() {
  local status=0
  for _ in $(seq 1 $((E2E_PATIENCE * 10))); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1" || status=$?
      [ "$status" = 0 ] || e2e_fail "$2 ended with status $status; its output: $(cat "$3")"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "$2 did not end"
}

# e2e_saved_document: the learner's document as saved, in UTF-8.
e2e_saved_document() {
  "$WORK/zmcodec" decode "$WORK/users/user0.dat" "$WORK/saved.xml" --utf8
  cat "$WORK/saved.xml"
}

# e2e_skip REASON: ends the test as skipped (ctest reads exit status 77 so).
e2e_skip() { echo "SKIP: $*"; exit 77; }

# e2e_dismiss_message_box [SECONDS]: waits for one of the trainer's message boxes (caption
# "  青禾学苑"), presses its button with Enter and waits until it has gone; returns 1 when none
# shows in time.
E2E_MESSAGE_BOX_TITLE="^  青禾学苑$"
e2e_dismiss_message_box() {
  local id
  id=$(e2e_wait_window "$E2E_MESSAGE_BOX_TITLE" "${1:-$E2E_PATIENCE}") || return 1
  # The key goes to the focused window: a key sent to the box itself would find it gone when
  # its release follows.
  xdotool windowfocus --sync "$id"
  xdotool key Return
  # Another box may follow at once: it is this one that must go.
  for _ in $(seq 1 $((E2E_PATIENCE * 10))); do
    xdotool search --onlyvisible --name "$E2E_MESSAGE_BOX_TITLE" 2>/dev/null | grep -qx "$id" || return 0
    sleep 0.1
  done
  e2e_fail "the message box did not close"
}

# e2e_in_private_mounts SCRIPT: runs the test script again in a mount namespace of its own, so
# that whatever it mounts goes away with it however it ends; skips where that is not permitted.
e2e_in_private_mounts() {
  [ -n "${E2E_PRIVATE_MOUNTS:-}" ] && return 0
  unshare --mount --propagation private true 2>/dev/null || e2e_skip "no mount namespace may be made here"
  E2E_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$1"
}

# e2e_mount ARGS... FOLDER: mount(8) with these arguments, the folder last; unmounted at exit.
# Skips the test where mounting is not permitted.
e2e_mount() {
  mount "$@" 2>"$WORK/mount.log" || e2e_skip "mounting is not permitted here: $(cat "$WORK/mount.log")"
  E2E_MOUNTS="${*: -1} ${E2E_MOUNTS:-}"
}

# e2e_no_message_box WHAT: fails, naming WHAT, when one of the trainer's message boxes shows
# within a second.
e2e_no_message_box() {
  sleep 1
  if xdotool search --onlyvisible --name "$E2E_MESSAGE_BOX_TITLE" >/dev/null 2>&1; then
    e2e_fail "a message box showed: $1"
  fi
}

# e2e_write_document UNIT LIB...: users/user0.dat (and its plain text, plain.xml) with the
# libraries LIB, each one <Lib> element, training the library named UNIT.
e2e_write_document() {
  local unit=$1 lib
  shift
  {
    echo '<?xml version="1.0"?>'
    echo '<User StatusName="Train" Score="0" Date="2024-01-01" HotKey="120" ShowSimilarRoot="0" WindowsLayout="1" AutoTailTrainCount="0" ShowHitSpeed="1" DisplayType="1">'
    echo ' <Libs>'
    for lib in "$@"; do echo "  $lib"; done
    echo ' </Libs>'
    echo " <Train LibName=\"$unit\" TotalTime=\"0\" Grade=\"0\"/>"
    echo '</User>'
  } >"$WORK/plain.xml"
  "$WORK/zmcodec" encode "$WORK/plain.xml" "$WORK/users/user0.dat" --utf8
}

# e2e_write_root_units_document: users/user0.dat with two small root units, 笔画 (two items,
# opened at the start) and 副根 (three), whose every item has the code "a": each typed "a" is a
# right answer.
e2e_write_root_units_document() {
  e2e_write_document 笔画 \
    '<Lib LibName="笔画" LibNo="0" Used="1"><I c="一" m="a" t="BB8"/><I c="丨" m="a" t="BB8"/></Lib>' \
    '<Lib LibName="副根" LibNo="0" Used="1"><I c="乙" m="a" t="BB8"/><I c="丶" m="a" t="BB8"/><I c="乚" m="a" t="BB8"/></Lib>'
}
