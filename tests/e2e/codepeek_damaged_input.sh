#!/usr/bin/env bash
# codepeek on damaged input: settings files that are not XML, cut short, empty, without their
# Setting element, with values that are no numbers, or binary; missing and garbage code and
# decomposition tables; and a 10 MB text on the clipboard while the monitor watches it. Every
# start shows the strip, looks up what is typed (or finds nothing without tables), quits from
# its menu with status 0, and leaves a settings file it could not read as it was.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
mkdir "$WORK/kept"
cp "$WORK/data/"* "$WORK/kept/"

# The second line of the code box, read through the primary selection by a triple click.
code_line() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  e2e_line_at $((X + 2 + 123)) $((Y + 2 + 25))
}

# wait_code_line EXPECTED...: waits until the code box's line is one of EXPECTED; sets LINE.
wait_code_line() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  e2e_wait_line_at $((X + 2 + 123)) $((Y + 2 + 25)) "$@"
}

# type_input TEXT [KEYS]: enters TEXT into the input box as an input method commits it, pasted
# with Ctrl+V after KEYS. xdotool types a character missing from the keyboard map by mapping it
# to a spare key for a moment, and a program slow to read its events (the sanitizer build) may
# read that key after the mapping has changed again and take another character or none.
type_input() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  printf '%s' "$1" | xclip -selection clipboard
  xdotool mousemove $((X + 2 + 123)) $((Y + 2 + 79)) click 1
  xdotool key ${2:-} ctrl+v
}

# lookup TEXT EXPECTED...: puts TEXT in place of the input until the code box's line is one of
# EXPECTED; sets LINE. What is entered before the dictionary has come from its loading thread
# is not looked up, so the entry is made again until the answer shows.
lookup() {
  local text=$1 expected deadline=$((SECONDS + 30))
  shift
  while :; do
    type_input "$text" ctrl+a
    LINE=$(code_line)
    for expected in "$@"; do [ "$LINE" = "$expected" ] && return 0; done
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.5
  done
}

# Quits with the menu's last item, 退　出, opened by a right click on the code box.
quit_codepeek() {
  eval "$(xdotool getwindowgeometry --shell "$CODEPEEK_WINDOW")"
  local before
  before=$(xdotool search --onlyvisible --pid "$CODEPEEK_PID" | wc -l)
  xdotool mousemove $((X + 2 + 123)) $((Y + 2 + 10)) click 3
  # The keys are the menu's only once it is open: one more visible window of codepeek.
  for _ in $(seq 1 150); do
    [ "$(xdotool search --onlyvisible --pid "$CODEPEEK_PID" | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  xdotool key Up Return
  e2e_wait_exit "$CODEPEEK_PID" "$1: codepeek, after 退　出 on its menu," "$WORK/codepeek.log"
}

# Settings files: name, and whether codepeek can read it as XML (and so may write it back).
settings() {
  case $1 in
    not-xml) printf '这不是设置文件\n' ;;
    truncated) printf "<?xml version='1.0' encoding='gb2312' standalone='yes'?>\n<codepeek><Setting Left=\"10" ;;
    empty) ;;
    no-setting) printf "<?xml version='1.0' encoding='gb2312' standalone='yes'?>\n<codepeek/>\n" ;;
    not-numbers) printf '<codepeek><Setting Left="abc" Top="" StayOnTop="x" UpCase="1" Monitor="-"/></codepeek>\n' ;;
    binary) awk 'BEGIN { for (i = 0; i < 4096; i++) printf "%c", (i * 37 + 11) % 256 }' ;;
  esac
}
for entry in not-xml:unreadable truncated:unreadable empty:unreadable no-setting:readable not-numbers:readable binary:unreadable; do
  case=${entry%:*}
  settings "$case" >"$WORK/codepeek.ini"
  cp "$WORK/codepeek.ini" "$WORK/ini.before"
  e2e_start_codepeek
  lookup 郑码 "郑码：uggx" "郑码：UGGX" || e2e_fail "$case: the code box shows '$LINE'"
  quit_codepeek "$case"
  if [ "${entry#*:}" = unreadable ]; then
    cmp -s "$WORK/ini.before" "$WORK/codepeek.ini" || e2e_fail "$case: the unreadable settings file was written over"
  fi
  echo "settings $case: ok"
done
rm "$WORK/codepeek.ini"

# Tables: missing, and bytes that are no table at all. Nothing is found, nothing fails.
for case in missing garbage; do
  rm -f "$WORK/data/"*
  if [ "$case" = garbage ]; then
    for table in zmmb.en zmcz.en; do
      awk 'BEGIN { for (i = 0; i < 300000; i++) printf "%c", (i * 7919 + i / 251) % 256 }' >"$WORK/data/$table"
    done
  fi
  e2e_start_codepeek
  first=$(code_line)
  type_input 郑码
  [ "$(code_line)" = "$first" ] || e2e_fail "tables $case: the code box changed to '$(code_line)'"
  type_input 郑
  kill -0 "$CODEPEEK_PID" 2>/dev/null || e2e_fail "tables $case: codepeek ended"
  quit_codepeek "tables $case"
  echo "tables $case: ok"
done
cp "$WORK/kept/"* "$WORK/data/"

# 10 MB on the clipboard while the monitor watches: the strip shows its first words and stays
# responsive, since only what the input box can hold is taken in.
cat >"$WORK/codepeek.ini" <<'XML'
<?xml version='1.0' encoding='gb2312' standalone='yes'?>
<codepeek><Setting Left="1000" Top="900" StayOnTop="0" UpCase="0" Monitor="1"/></codepeek>
XML
e2e_start_codepeek
head -c 10000000 < <(yes '郑码 郑码 郑码') >"$WORK/big.txt"
xclip -selection clipboard "$WORK/big.txt"
# The box holds "郑码 郑码 郑码", a line break, "郑码 郑码 郑": the word across the break is
# looked up by its characters.
wait_code_line "郑码：uggx|郑码：uggx|郑：ugy uagy|码：gxv gxvv|郑：ugy uagy|码：gxv gxvv|郑码：uggx|郑：ugy uagy" ||
  e2e_fail "after copying 10 MB the strip shows '$LINE'"
quit_codepeek "10 MB clipboard"
echo "codepeek on damaged input: ok"
