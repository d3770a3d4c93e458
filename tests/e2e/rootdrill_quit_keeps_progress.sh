#!/usr/bin/env bash
# "退　出" saves the learner's document: the unit chosen on the library panel and the answers
# given reach users/user0.dat, and the next start goes on from there.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display

# Two small root units whose every item has the code "a", so each typed "a" is a right answer.
cat >"$WORK/plain.xml" <<'XML'
<?xml version="1.0"?>
<User StatusName="Train" Score="0" Date="2024-01-01" HotKey="120" ShowSimilarRoot="0" WindowsLayout="1" AutoTailTrainCount="0" ShowHitSpeed="1" DisplayType="1">
 <Libs>
  <Lib LibName="笔画" LibNo="0" Used="1"><I c="一" m="a" t="BB8"/><I c="丨" m="a" t="BB8"/></Lib>
  <Lib LibName="副根" LibNo="0" Used="1"><I c="乙" m="a" t="BB8"/><I c="丶" m="a" t="BB8"/><I c="乚" m="a" t="BB8"/></Lib>
 </Libs>
 <Train LibName="笔画" TotalTime="0" Grade="0"/>
</User>
XML
"$WORK/zmcodec" encode "$WORK/plain.xml" "$WORK/users/user0.dat" --utf8

# Clicks a point of the main window, given inside its 793 x 532 main panel (at 2,2 in the
# small layout of the document).
click_panel() {
  eval "$(xdotool getwindowgeometry --shell "$ROOTDRILL_WINDOW")"
  xdotool mousemove $((X + 2 + $1)) $((Y + 2 + $2)) click 1
  sleep 0.3
}
saved() {
  "$WORK/zmcodec" decode "$WORK/users/user0.dat" "$WORK/saved.xml" --utf8
  cat "$WORK/saved.xml"
}
quit_and_wait() {
  click_panel 102 446  # 退　出
  for _ in $(seq 1 50); do
    kill -0 "$ROOTDRILL_PID" 2>/dev/null || return 0
    sleep 0.1
  done
  e2e_fail "rootdrill did not end after 退　出"
}

e2e_start_rootdrill
click_panel 102 318  # 选择单元库
click_panel 48 131   # the radio button 副根
click_panel 390 511  # 开始训练
xdotool type --delay 150 aaa
sleep 0.3
quit_and_wait
saved | grep -q '<Train LibName="副根"' || e2e_fail "the unit was not saved: $(saved)"
saved | grep -q '<Lib LibName="副根"[^>]* RightCount="3"' || e2e_fail "three right answers were not saved: $(saved)"

e2e_start_rootdrill
xdotool type --delay 150 a
sleep 0.3
quit_and_wait
saved | grep -q '<Lib LibName="副根"[^>]* RightCount="4"' || e2e_fail "the second start did not go on in 副根: $(saved)"
echo "rootdrill quit keeps progress: ok"
