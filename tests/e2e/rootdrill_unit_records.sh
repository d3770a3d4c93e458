#!/usr/bin/env bash
# A learner of 一级简码, a unit that tests into a record of its own, over four runs of the
# program with the default data: answers read off the screen and looked up with zmcode, a test
# started with Enter and left with Esc, a test of 20 sized with ":C 20" and finished, quitting
# and starting again. The unit's time, the total time and the right and wrong counts saved at
# each quit never go down, and after the restart the test taken shows in training.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display

"$WORK/zmcodec" decode "$WORK/users/user0.dat" "$WORK/plain.xml" --utf8
sed -i 's/<Train LibName="[^"]*"/<Train LibName="一级简码"/' "$WORK/plain.xml"
"$WORK/zmcodec" encode "$WORK/plain.xml" "$WORK/users/user0.dat" --utf8

# code_of CHARACTER: its shortest code in the code table.
code_of() {
  local line
  line=$("$WORK/zmcode" "$1")
  line=${line#*：}
  echo "${line%% *}"
}

# shown_item: the item on show in the item pane.
shown_item() {
  e2e_line_at $(e2e_rootdrill_point 499 248)
}

# answer_items COUNT: answers COUNT items of a training pass, each once it is on show.
answer_items() {
  local n last="" item deadline
  for n in $(seq 1 "$1"); do
    deadline=$((SECONDS + 30))
    # The next item of a pass is always another one.
    while item=$(shown_item); [ -z "$item" ] || [ "$item" = "$last" ]; do
      [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no new item showed after \"$last\""
      sleep 0.3
    done
    xdotool type --delay 100 "$(code_of "$item")"
    last=$item
  done
  # The last answer is judged before anything else happens.
  deadline=$((SECONDS + 30))
  while [ "$(shown_item)" = "$last" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the answer to \"$last\" was not taken"
    sleep 0.3
  done
}

# test_pieces: the test text, one piece a line, once the test pane shows it. The pane takes a
# selection only after ":MODIFYHELP".
test_pieces() {
  local text deadline=$((SECONDS + 30))
  until text=$(e2e_line_at $(e2e_rootdrill_point 257 57)); [ -n "$text" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the test pane showed no text"
    sleep 0.5
  done
  echo "$text" | tr ' ' '\n' | grep -v '^$'
}

# figures: the figures of 一级简码 and of the status as last saved, one "name=value" a line.
figures() {
  local saved
  saved=$(e2e_saved_document | tr -d '\r\n')
  echo "$saved" | grep -o '<Train [^>]*>' | grep -o 'TotalTime="[0-9]*"'
  echo "$saved" | grep -o '<Lib LibName="一级简码" [^>]*>' | grep -Eo '(UnitTime|RightCount|WrongCount)="[0-9]*"'
}

# never_down BEFORE AFTER: every figure of AFTER is at least its value in BEFORE.
never_down() {
  local name value now
  while IFS='=' read -r name value; do
    now=$(echo "$2" | grep "^$name=" | cut -d= -f2 | tr -d '"')
    value=$(echo "$value" | tr -d '"')
    [ -n "$now" ] && [ "$now" -ge "$value" ] || e2e_fail "$name went from $value to ${now:-nothing}: $2"
  done <<<"$1"
}

# Run 1: three answers in training.
e2e_start_rootdrill
answer_items 3
e2e_quit_rootdrill
first=$(figures)
echo "$first" | grep -q 'RightCount="3"' || e2e_fail "three right answers were not saved: $first"

# Run 2: three more, and a test begun and left with Esc.
e2e_start_rootdrill
answer_items 3
xdotool type --delay 100 ":modifyhelp"
xdotool key Return
xdotool key Return
pieces=$(test_pieces)
xdotool type --delay 100 "$(code_of "$(echo "$pieces" | head -n 1)")"
xdotool key Escape
answer_items 1
e2e_quit_rootdrill
second=$(figures)
never_down "$first" "$second"
echo "$second" | grep -q 'RightCount="7"' || e2e_fail "the training answers of the second run were not all saved: $second"

# Run 3: a test of 20, sized with ":C 20", taken to its end.
e2e_start_rootdrill
xdotool type --delay 100 ":modifyhelp"
xdotool key Return
xdotool type --delay 100 ":c 20"
xdotool key Return
pieces=$(test_pieces)
[ "$(echo "$pieces" | wc -l)" -eq 20 ] || e2e_fail "\":C 20\" did not start a test of 20: $(echo $pieces)"
answers=""
for piece in $pieces; do answers+=$(code_of "$piece"); done
xdotool type --delay 100 "$answers"
# The clean test shows its history; its text page names it as the latest.
xdotool key F2
e2e_wait_line_at $(e2e_rootdrill_point 200 50) "本次记录：" || e2e_fail "the finished test showed no history: \"$LINE\""
xdotool key Escape
e2e_quit_rootdrill
third=$(figures)
never_down "$second" "$third"

# Run 4: after a restart the test shows in training, and nothing went down.
e2e_start_rootdrill
xdotool key F2
e2e_wait_line_at $(e2e_rootdrill_point 200 50) "本次记录：" || e2e_fail "after a restart the history showed \"$LINE\""
xdotool key F2
answer_items 1
e2e_quit_rootdrill
never_down "$third" "$(figures)"
echo "rootdrill unit records: ok"
