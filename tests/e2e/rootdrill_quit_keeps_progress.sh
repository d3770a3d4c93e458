#!/usr/bin/env bash
# "退　出" saves the learner's document: the unit chosen on the library panel and the answers
# given reach users/user0.dat, and the next start goes on from there.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display

e2e_write_root_units_document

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
