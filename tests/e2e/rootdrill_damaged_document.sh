#!/usr/bin/env bash
# rootdrill started on a damaged learner's document: cut short, not XML, empty, and with a
# status that names no element. Each start shows its messages and then the main window, which
# stays usable (typing, the library panel, the help window) without a crash, and quitting
# leaves the file byte for byte as it was.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
original="$WORK/users/user0.dat"
cp "$original" "$WORK/default.dat"
"$WORK/zmcodec" decode "$WORK/default.dat" "$WORK/default.xml"

# damage CASE: writes the damaged document of CASE to users/user0.dat.
damage() {
  case $1 in
    truncated) head -c $(($(stat -c %s "$WORK/default.dat") / 2)) "$WORK/default.dat" >"$original" ;;
    not-xml)
      printf '这不是学习记录，只是一段文字。\n' >"$WORK/plain.txt"
      "$WORK/zmcodec" encode "$WORK/plain.txt" "$original" --utf8
      ;;
    empty) : >"$original" ;;
    wrong-status)
      sed 's/StatusName="Train"/StatusName="Review"/' "$WORK/default.xml" >"$WORK/plain.txt"
      "$WORK/zmcodec" encode "$WORK/plain.txt" "$original"
      ;;
  esac
}

# Case and the number of message boxes its start shows: one saying why the document cannot be
# used; for a missing status element that one and "无此单元库！".
for entry in truncated:1 not-xml:1 empty:1 wrong-status:2; do
  case=${entry%:*}
  damage "$case"
  cp "$original" "$WORK/before.dat"
  e2e_launch_rootdrill
  for n in $(seq 1 "${entry#*:}"); do
    e2e_dismiss_message_box || e2e_fail "$case: message box $n of ${entry#*:} did not show"
  done
  e2e_enter_rootdrill
  e2e_no_message_box "$case, after the start"

  # Typing: nothing to judge, nothing happens.
  xdotool type --delay 80 abcd
  xdotool key space Return Escape
  e2e_no_message_box "$case, after typing"

  # The library panel opens and closes again with 取消.
  e2e_click_rootdrill 102 318
  e2e_click_rootdrill 716 511
  e2e_no_message_box "$case, after the library panel"

  # The help window opens and 返　回 gives the main window back.
  e2e_click_rootdrill 102 411
  help=$(e2e_wait_window "^青禾学苑 帮助$") || e2e_fail "$case: no help window"
  eval "$(xdotool getwindowgeometry --shell "$help")"
  xdotool mousemove $((X + 116)) $((Y + 465)) click 1
  e2e_wait_window_gone "^青禾学苑 帮助$" || e2e_fail "$case: the help window stayed"
  e2e_no_message_box "$case, after the help window"

  e2e_quit_rootdrill
  cmp -s "$WORK/before.dat" "$original" || e2e_fail "$case: the document was changed"
  [ "$(ls -A "$WORK/users")" = user0.dat ] || e2e_fail "$case: users/ holds $(ls -A "$WORK/users")"
  echo "$case: ok"
done
echo "rootdrill on damaged documents: ok"
