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
  e2e_codepeek_lookup 郑码 "郑码：uggx" "郑码：UGGX" || e2e_fail "$case: the code box shows '$LINE'"
  e2e_quit_codepeek "$case"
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
  greeting="青禾学苑 编码查询1.1"
  e2e_wait_codepeek_line "$greeting" || e2e_fail "tables $case: the code box shows '$LINE' at the start"
  # Once the input box shows the text, codepeek has handled the keys that put it there.
  e2e_codepeek_enter 郑码
  e2e_wait_codepeek_input 郑码 || e2e_fail "tables $case: the input box shows '$LINE'"
  [ "$(e2e_codepeek_line)" = "$greeting" ] || e2e_fail "tables $case: the code box changed to '$(e2e_codepeek_line)'"
  e2e_codepeek_enter 郑
  kill -0 "$CODEPEEK_PID" 2>/dev/null || e2e_fail "tables $case: codepeek ended"
  e2e_quit_codepeek "tables $case"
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
# looked up by its characters. The one-line strip shows as much of the joined lines as its
# widest line holds, ending in an ellipsis.
first_words() {
  LINE=$(e2e_codepeek_line)
  [[ "$LINE" == "郑码：uggx|郑码：uggx|郑：ugy uagy|码："*"…" ]] && return 0
  sleep 0.5  # apart by more than a double-click interval
  return 1
}
e2e_wait_for "$E2E_PATIENCE" first_words || e2e_fail "after copying 10 MB the strip shows '$LINE'"
e2e_quit_codepeek "10 MB clipboard"
echo "codepeek on damaged input: ok"
