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

e2e_start_rootdrill
e2e_click_rootdrill 102 318  # 选择单元库
e2e_click_rootdrill 48 131   # the radio button 副根
e2e_click_rootdrill 390 511  # 开始训练
xdotool type --delay 150 aaa
sleep 0.3
e2e_quit_rootdrill
e2e_saved_document | grep -q '<Train LibName="副根"' || e2e_fail "the unit was not saved: $(e2e_saved_document)"
e2e_saved_document | grep -q '<Lib LibName="副根"[^>]* RightCount="3"' || e2e_fail "three right answers were not saved: $(e2e_saved_document)"

e2e_start_rootdrill
xdotool type --delay 150 a
sleep 0.3
e2e_quit_rootdrill
e2e_saved_document | grep -q '<Lib LibName="副根"[^>]* RightCount="4"' || e2e_fail "the second start did not go on in 副根: $(e2e_saved_document)"
echo "rootdrill quit keeps progress: ok"
