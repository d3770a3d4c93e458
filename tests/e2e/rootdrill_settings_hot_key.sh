#!/usr/bin/env bash
# The settings panel makes F8 the show/hide key: F8 then hides and shows the main window, F9
# no longer does, and the new key is stored when the learner quits.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
# Without its picture the settings panel is its plain colour, which tells from the screen
# when the panel is open.
rm -f "$WORK/images/setup_background.png"
PANEL_COLOUR="#E6E7E8"
e2e_start_rootdrill

# rootdrill_colour X Y: the colour (#RRGGBB) shown at X Y of the main panel.
rootdrill_colour() {
  local point
  point=$(e2e_rootdrill_point "$1" "$2")
  import -window root -crop "1x1+${point% *}+${point#* }" +repage \
    -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# wait_panel open|closed: waits until the screen shows the settings panel open or closed, at a
# point of its plain background between its title and its groups.
wait_panel() {
  local colour deadline=$((SECONDS + E2E_PATIENCE))
  while [ "$SECONDS" -lt "$deadline" ]; do
    colour=$(rootdrill_colour 511 187)
    [ "$1" = open ] && [ "$colour" = "$PANEL_COLOUR" ] && return 0
    [ "$1" = closed ] && [ "$colour" != "$PANEL_COLOUR" ] && return 0
    sleep 0.1
  done
  e2e_fail "the settings panel is not $1 (the screen shows $colour)"
}

# The panel opens right of the window's centre: (797 - 402) / 2 + 115 = 312 across and
# (536 - 280) / 2 + 20 = 148 down in the small layout; its boxes and buttons sit inside it.
e2e_click_rootdrill 102 382  # 参数设置
wait_panel open
e2e_click_rootdrill 413 347  # the hot-key box
xdotool key F8
e2e_click_rootdrill 430 399  # 确　认
# The key is grabbed while 确　认 is handled, before the panel goes from the screen; a key
# pressed sooner would reach the window instead.
wait_panel closed

xdotool key F8
e2e_wait_window_gone "$ROOTDRILL_TITLE" || e2e_fail "F8 did not hide the main window"
xdotool key F9
sleep 0.5
if xdotool search --onlyvisible --name "$ROOTDRILL_TITLE" >/dev/null 2>&1; then
  e2e_fail "F9 still shows the main window"
fi
xdotool key F8
e2e_wait_window "$ROOTDRILL_TITLE" >/dev/null || e2e_fail "F8 did not show the main window again"

e2e_quit_rootdrill
e2e_saved_document | grep -q 'HotKey="119"' || e2e_fail "the new hot key was not stored: $(e2e_saved_document | head -n 2)"
echo "rootdrill settings hot key: ok"
