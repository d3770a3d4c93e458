#!/usr/bin/env bash
# One trainer for each learner and one strip for each user: a second start shows the running
# one and ends with status 0, writing nothing; --toggle hides and shows it; after kill -9 of
# the running one, the lock it left is taken over and the next start goes on from what was
# saved.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
e2e_write_root_units_document

visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
shown() { [ "$(visible_windows "$1")" = 1 ]; }
hidden() { [ "$(visible_windows "$1")" = 0 ]; }
# processes PROGRAM: how many of this test's PROGRAM run (other tests may run their own).
processes() {
  local pid count=0
  for pid in $(pgrep -x "$1"); do
    [ "$(readlink "/proc/$pid/exe")" = "$WORK/$1" ] && count=$((count + 1))
  done
  echo "$count"
}

# later_start PROGRAM [OPTION]: a start while PROGRAM runs; it must end with status 0.
later_start() {
  (cd "$WORK" && exec "./$1" ${2:-}) >"$WORK/later.log" 2>&1 ||
    e2e_fail "a later $1 ${2:-} ended with status $?: $(cat "$WORK/later.log")"
}

e2e_start_rootdrill
xdotool type --delay 150 aa
cp "$WORK/users/user0.dat" "$WORK/before.dat"
later_start rootdrill
shown "$ROOTDRILL_TITLE" || e2e_fail "two starts show $(visible_windows "$ROOTDRILL_TITLE") trainer windows"
[ "$(processes rootdrill)" = 1 ] || e2e_fail "two starts left $(processes rootdrill) trainers running"
cmp -s "$WORK/before.dat" "$WORK/users/user0.dat" || e2e_fail "the second start wrote the learner's document"

later_start rootdrill --toggle
e2e_wait_for "$E2E_PATIENCE" hidden "$ROOTDRILL_TITLE" || e2e_fail "--toggle did not hide the trainer"
later_start rootdrill
e2e_wait_for "$E2E_PATIENCE" shown "$ROOTDRILL_TITLE" || e2e_fail "a second start did not show the hidden trainer"
later_start rootdrill --toggle
e2e_wait_for "$E2E_PATIENCE" hidden "$ROOTDRILL_TITLE" || e2e_fail "--toggle did not hide the trainer again"
later_start rootdrill --toggle
e2e_wait_for "$E2E_PATIENCE" shown "$ROOTDRILL_TITLE" || e2e_fail "--toggle did not show the trainer"
e2e_quit_rootdrill
e2e_saved_document | grep -q '<Lib LibName="笔画"[^>]* RightCount="2"' ||
  e2e_fail "the running trainer's answers were not saved: $(grep '<Lib LibName="笔画"' "$WORK/saved.xml")"

# Killed, the trainer leaves its lock behind; the next start takes it over.
e2e_start_rootdrill
[ -f "$WORK/rootdrill.lock" ] || e2e_fail "the running trainer holds no lock in the learner's folder"
kill -9 "$ROOTDRILL_PID"
wait "$ROOTDRILL_PID" 2>/dev/null || true
[ -f "$WORK/rootdrill.lock" ] || e2e_fail "no lock was left behind to take over"
e2e_start_rootdrill
xdotool type --delay 150 a
xdotool type --delay 120 ':saveuser0'
xdotool key Return
later_start rootdrill
[ "$(processes rootdrill)" = 1 ] || e2e_fail "after the takeover, $(processes rootdrill) trainers run"
e2e_quit_rootdrill
e2e_saved_document | grep -q '<Lib LibName="笔画"[^>]* RightCount="3"' ||
  e2e_fail "the start after kill -9 did not go on from the saved answers: $(grep '<Lib LibName="笔画"' "$WORK/saved.xml")"

e2e_start_codepeek
later_start codepeek
[ "$(processes codepeek)" = 1 ] || e2e_fail "two starts left $(processes codepeek) strips running"
shown "$CODEPEEK_TITLE" || e2e_fail "two starts show $(visible_windows "$CODEPEEK_TITLE") strips"
later_start codepeek --toggle
e2e_wait_for "$E2E_PATIENCE" hidden "$CODEPEEK_TITLE" || e2e_fail "--toggle did not hide the strip"
later_start codepeek
e2e_wait_for "$E2E_PATIENCE" shown "$CODEPEEK_TITLE" || e2e_fail "a second start did not show the hidden strip"
e2e_quit_codepeek "one strip"
echo "one instance per learner: ok"
