#!/usr/bin/env bash
# F9, pressed anywhere, hides the trainer's main window and shows it again.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
e2e_start_rootdrill

xdotool key F9
e2e_wait_window_gone "$ROOTDRILL_TITLE" || e2e_fail "F9 did not hide the main window"
xdotool key F9
e2e_wait_window "$ROOTDRILL_TITLE" >/dev/null || e2e_fail "F9 did not show the main window again"
xdotool key F9
e2e_wait_window_gone "$ROOTDRILL_TITLE" || e2e_fail "F9 did not hide the main window a second time"
echo "rootdrill hot key: ok"
