#!/usr/bin/env bash
# The clipboard monitor on a real X server: a word copied with xclip shows in the one-line
# strip. The strip's line is read back through the primary selection, which a
# triple click on it fills without touching the clipboard being watched.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
cat >"$WORK/codepeek.ini" <<'XML'
<?xml version='1.0' encoding='gb2312' standalone='yes'?>
<codepeek><Setting Left="1000" Top="900" StayOnTop="0" UpCase="0" Monitor="1"/></codepeek>
XML
e2e_start_codepeek
eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
[ "$HEIGHT" = 32 ] || e2e_fail "the monitor strip is $HEIGHT high"

# The line that the strip shows, or nothing.
strip_line() {
  printf '' | xclip -selection primary
  xdotool mousemove 1125 915 click --repeat 3 --delay 80 1
  sleep 0.2
  xclip -o -selection primary 2>/dev/null | head -n 1
}

# wait_strip_line EXPECTED: waits until the strip shows EXPECTED; the monitor's next tick, the
# dictionary still loading on its thread or a slow triple click may each keep it a while.
wait_strip_line() {
  for _ in $(seq 1 30); do
    line=$(strip_line)
    [ "$line" = "$1" ] && return 0
    # Apart by more than a double-click interval, so that no triple click joins the last.
    sleep 0.5
  done
  return 1
}

printf '郑码' | xclip -selection clipboard
wait_strip_line "郑码：uggx" || e2e_fail "after copying 郑码 the strip shows '$line'"

# A single character with roots is one result line as well; and the settings file says the
# strip stays on top, as the monitor forces it.
printf '郑' | xclip -selection clipboard
wait_strip_line "郑：ugy uagy" || e2e_fail "after copying 郑 the strip shows '$line'"
grep -q 'StayOnTop="1"' "$WORK/codepeek.ini" || e2e_fail "StayOnTop was not saved: $(cat "$WORK/codepeek.ini")"
echo "codepeek monitor: ok"
