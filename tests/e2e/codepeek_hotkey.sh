#!/usr/bin/env bash
# The strip as it starts: at the bottom right, without a taskbar button, shown and hidden by
# Ctrl+Alt+Shift+L from anywhere, and its menu opening from a right click on it (no tray here).
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
e2e_start_codepeek
strip=$CODEPEEK_WINDOW

eval "$(xdotool getwindowgeometry --shell "$strip")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "1055,897,225,97" ] || e2e_fail "strip at $X,$Y size ${WIDTH}x$HEIGHT"
skips_taskbar() { xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
e2e_wait_for "$E2E_PATIENCE" skips_taskbar || e2e_fail "the taskbar button is still there"

xdotool key ctrl+alt+shift+l
e2e_wait_window_gone "$CODEPEEK_TITLE" || e2e_fail "the hot key did not hide the strip"
xdotool key ctrl+alt+shift+l
e2e_wait_window "$CODEPEEK_TITLE" >/dev/null || e2e_fail "the hot key did not show the strip again"

# A right click on the title strip opens the menu: one more visible window of codepeek.
pid=$CODEPEEK_PID
before=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
xdotool mousemove 1066 940 click 3
menu_open() { [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -gt "$before" ]; }
e2e_wait_for "$E2E_PATIENCE" menu_open || e2e_fail "no menu on a right click"
echo "codepeek hot key: ok"
