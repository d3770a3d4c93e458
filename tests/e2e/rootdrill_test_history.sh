#!/usr/bin/env bash
# A unit test taken through typed keys: Enter starts it, a failed root is retested, the clean
# retest shows the history, Esc returns to training, and "退　出" saves the numbered test with
# its report and its series group in the unit's record.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display

# Three roots whose code is "a": "a" answers each at once, "b" fails it.
e2e_write_document 笔画 \
  '<Lib LibName="笔画" LibNo="0" Used="1"><I c="一" m="a" t="BB8"/><I c="丨" m="a" t="BB8"/><I c="丿" m="a" t="BB8"/></Lib>'

e2e_start_rootdrill
xdotool key Return
sleep 0.3
# Six presentations, the second failed once; then its retest of one.
xdotool type --delay 150 abaaaaa
sleep 0.3
xdotool type --delay 150 a
sleep 0.3
xdotool key F2 Escape
sleep 0.3
e2e_quit_rootdrill

record=$(e2e_saved_document | tr -d '\r\n' | grep -o '<Lib LibName="笔画" [^>]*TestCount[^>]*>.*</Lib>' || true)
[ -n "$record" ] || e2e_fail "no test record was saved: $(e2e_saved_document)"
echo "$record" | grep -q 'TestCount="1" LastSavePos="1"' || e2e_fail "the test was not numbered once: $record"
echo "$record" | grep -Eq '<Test No="0"> [0-9]{3,} [0-9]{3,} [0-9]{3,}</Test>' || e2e_fail "no series group: $record"
echo "$record" | grep -q '<Test No="1">　　学习单元：笔画 .*测试数量：6 .*评　　价：' || e2e_fail "no report in slot 1: $record"
[ "$(echo "$record" | grep -o '<Test ' | wc -l)" -eq 11 ] || e2e_fail "the record does not hold eleven Test elements: $record"
echo "rootdrill test history: ok"
