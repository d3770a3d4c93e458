#!/usr/bin/env bash
# Every way out keeps what was done, as "退　出" does: SIGTERM (the session ending), SIGINT
# (Ctrl+C), SIGHUP (the terminal gone) and closing the window with Alt+F4 under a real window
# manager each save the answers given, and the next start goes on from them. A signal whose
# save fails ends the program all the same, says so on standard error and leaves the saved
# document as it was.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
e2e_write_root_units_document

# answer_twice: two right answers in 笔画, then ":SAVEUSER0", whose plain copy tells that
# rootdrill has handled every key before it.
answer_twice() {
  rm -f "$WORK/users/user0.txt"
  xdotool type --delay 150 aa
  xdotool type --delay 120 ':saveuser0'
  xdotool key Return
  e2e_wait_for "$E2E_PATIENCE" test -s "$WORK/users/user0.txt" ||
    e2e_fail "rootdrill did not take the keys typed; its output: $(cat "$WORK/rootdrill.log")"
}

expect_right_answers() {
  e2e_saved_document | grep -q "<Lib LibName=\"笔画\"[^>]* RightCount=\"$2\"" ||
    e2e_fail "$1: the saved document does not hold $2 right answers: $(grep '<Lib LibName="笔画"' "$WORK/saved.xml")"
}

answers=0
for signal in TERM INT HUP; do
  e2e_start_rootdrill
  answer_twice
  answers=$((answers + 2))
  kill -s "$signal" "$ROOTDRILL_PID"
  e2e_wait_exit "$ROOTDRILL_PID" "rootdrill, after SIG$signal," "$WORK/rootdrill.log"
  expect_right_answers "SIG$signal" "$answers"
done

# Alt+F4 is openbox's close command: the window is asked to close, as by the title bar's button.
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
E2E_PIDS="${E2E_PIDS:-} $!"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
e2e_wait_for "$E2E_PATIENCE" wm_running || e2e_fail "openbox did not start: $(cat "$WORK/openbox.log")"
e2e_start_rootdrill
answer_twice
answers=$((answers + 2))
xdotool windowactivate --sync "$ROOTDRILL_WINDOW"
xdotool key alt+F4
e2e_wait_exit "$ROOTDRILL_PID" "rootdrill, after Alt+F4," "$WORK/rootdrill.log"
expect_right_answers "Alt+F4" "$answers"

# A save that cannot be made: users/user0.dat is a folder for this run, so no file can be renamed
# over it; the document is put back afterwards.
e2e_start_rootdrill
answer_twice
mv "$WORK/users/user0.dat" "$WORK/user0.kept"
mkdir "$WORK/users/user0.dat"
kill -s TERM "$ROOTDRILL_PID"
gone() { ! kill -0 "$ROOTDRILL_PID" 2>/dev/null; }
e2e_wait_for "$E2E_PATIENCE" gone || e2e_fail "rootdrill did not end after SIGTERM"
status=0
wait "$ROOTDRILL_PID" || status=$?
[ "$status" = 1 ] || e2e_fail "a SIGTERM whose save failed ended with status $status"
grep -q "学习进度无法保存" "$WORK/rootdrill.log" || e2e_fail "the failed save was not told: $(cat "$WORK/rootdrill.log")"
[ -z "$(find "$WORK/users" -name '.user0.dat.*')" ] || e2e_fail "a temporary file was left in users/"
rmdir "$WORK/users/user0.dat"
mv "$WORK/user0.kept" "$WORK/users/user0.dat"
expect_right_answers "the failed save" "$answers"
echo "rootdrill ways out keep progress: ok"
