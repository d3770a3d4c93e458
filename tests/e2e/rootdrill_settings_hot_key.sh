#!/usr/bin/env bash
# The settings panel makes F8 the show/hide key: F8 then hides and shows the main window, F9
# no longer does, and the new key is stored when the learner quits.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
e2e_start_rootdrill

# The panel opens right of the window's centre: (797 - 402) / 2 + 115 = 312 across and
# (536 - 280) / 2 + 20 = 148 down in the small layout; its boxes and buttons sit inside it.
e2e_click_rootdrill 102 382  # 参数设置
e2e_click_rootdrill 413 347  # the hot-key box
xdotool key F8
sleep 0.2
e2e_click_rootdrill 430 399  # 确　认

xdotool key F8
e2e_wait_window_gone "$ROOTDRILL_TITLE" 3 || e2e_fail "F8 did not hide the main window"
xdotool key F9
sleep 0.5
if xdotool search --onlyvisible --name "$ROOTDRILL_TITLE" >/dev/null 2>&1; then
  e2e_fail "F9 still shows the main window"
fi
xdotool key F8
e2e_wait_window "$ROOTDRILL_TITLE" 3 >/dev/null || e2e_fail "F8 did not show the main window again"

e2e_quit_rootdrill
e2e_saved_document | grep -q 'HotKey="119"' || e2e_fail "the new hot key was not stored: $(e2e_saved_document | head -n 2)"
echo "rootdrill settings hot key: ok"
