#!/usr/bin/env bash
# The tray icon with a real tray host (trayer): the icon is embedded in the tray, a right
# click on it opens the menu, and a double click or a single one (all a StatusNotifier host
# ever sends) brings a hidden strip back.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
trayer --edge top --align right --widthtype request --height 32 --SetDockType false --expand false \
  >"$WORK/trayer.log" 2>&1 &
E2E_PIDS="${E2E_PIDS:-} $!"
find_panel() { panel=$(xdotool search --classname '^panel$' 2>/dev/null | head -n 1 || true); [ -n "$panel" ]; }
e2e_wait_for "$E2E_PATIENCE" find_panel || e2e_fail "trayer did not start: $(cat "$WORK/trayer.log")"
e2e_start_codepeek

find_icon() { icon=$(xwininfo -tree -id "$panel" | awk '/"codepeek": \("codepeek"/ {print $1; exit}'); [ -n "$icon" ]; }
e2e_wait_for "$E2E_PATIENCE" find_icon || e2e_fail "no codepeek icon in the tray: $(xwininfo -tree -id "$panel")"
eval "$(xdotool getwindowgeometry --shell "$icon")"
icon_x=$((X + WIDTH / 2))
icon_y=$((Y + HEIGHT / 2))

# Hidden by the hot key, brought back by a double click on the icon.
xdotool key ctrl+alt+shift+l
e2e_wait_window_gone "$CODEPEEK_TITLE" || e2e_fail "the hot key did not hide the strip"
xdotool mousemove "$icon_x" "$icon_y" click --repeat 2 --delay 100 1
e2e_wait_window "$CODEPEEK_TITLE" >/dev/null || e2e_fail "a double click on the icon did not bring the strip back"
xdotool key ctrl+alt+shift+l
e2e_wait_window_gone "$CODEPEEK_TITLE" || e2e_fail "the hot key did not hide the strip again"
# Past the double-click interval, so that this click is one of its own.
sleep 0.6
xdotool mousemove "$icon_x" "$icon_y" click 1
e2e_wait_window "$CODEPEEK_TITLE" >/dev/null || e2e_fail "a single click on the icon did not bring the strip back"

before=$(xdotool search --onlyvisible --pid "$CODEPEEK_PID" | wc -l)
xdotool mousemove "$icon_x" "$icon_y" click 3
menu_open() { [ "$(xdotool search --onlyvisible --pid "$CODEPEEK_PID" | wc -l)" -gt "$before" ]; }
e2e_wait_for "$E2E_PATIENCE" menu_open || e2e_fail "no menu on a right click on the icon"
echo "codepeek tray: ok"
