#!/usr/bin/env bash
# A word taken out of the test pane after ":MODIFYHELP" is the word as written, without the
# invisible joiners that keep it on one line of the pane: through the primary selection a
# triple click makes (what a middle click pastes) and through the copy of the pane's menu.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display

# Ten-character words of a code of their own, so that the pane's first line holds two of them.
words='<Lib LibName="长词" LibNo="204" Used="1">'
for _ in $(seq 1 8); do words+='<I c="一二三四五六七八九十" m="abcd" t="BB8"/>'; done
e2e_write_document 长词 "$words</Lib>"
word="一二三四五六七八九十"

e2e_start_rootdrill
xdotool type --delay 100 ":modifyhelp"
xdotool key Return
xdotool key Return

# only_words WHAT TEXT: TEXT is the test's word, each followed by its separator, and nothing
# else (a joiner left in would make each piece another text).
only_words() {
  local pieces
  pieces=$(printf '%s' "$2" | tr ' ' '\n' | grep -v '^$' || true)
  [ "$(echo "$pieces" | wc -l)" -ge 2 ] && [ -z "$(echo "$pieces" | grep -vx "$word")" ] ||
    e2e_fail "$1 gave \"$2\" ($(printf '%s' "$2" | od -An -tx1 | head -n 2 | tr -d '\n'))"
}

# A triple click selects the pane's paragraph, the whole test text.
deadline=$((SECONDS + 30))
point=$(e2e_rootdrill_point 257 57)
until selected=$(e2e_line_at $point); [ -n "$selected" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the test pane showed no text"
  sleep 0.5
done
only_words "the primary selection" "$selected"

# The pane's menu: a right click on the selected line, and its copy by its key.
printf '%s' "before" | xclip -selection clipboard >/dev/null 2>&1
xdotool mousemove ${point% *} ${point#* } click 3
sleep 0.5
xdotool key c
copied=""
for _ in $(seq 1 25); do
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$copied" != "before" ] && break
  sleep 0.2
done
[ "$copied" = "$selected" ] || e2e_fail "the menu's copy gave \"$copied\", the selection \"$selected\""
echo "rootdrill test pane copy: ok"
