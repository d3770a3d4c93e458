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

printf '郑码' | xclip -selection clipboard
e2e_wait_line_at 1125 915 "郑码：uggx" || e2e_fail "after copying 郑码 the strip shows '$LINE'"

# A single character with roots is one result line as well; and the settings file says the
# strip stays on top, as the monitor forces it.
printf '郑' | xclip -selection clipboard
e2e_wait_line_at 1125 915 "郑：ugy uagy" || e2e_fail "after copying 郑 the strip shows '$LINE'"
grep -q 'StayOnTop="1"' "$WORK/codepeek.ini" || e2e_fail "StayOnTop was not saved: $(cat "$WORK/codepeek.ini")"
echo "codepeek monitor: ok"
