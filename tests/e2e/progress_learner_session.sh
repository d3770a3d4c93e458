#!/usr/bin/env bash
# A learner's session on a real display, and what the progress store makes of it: six answers
# in a unit of characters that all hold 子 (好 字 孩), each after 2.5 s, then six quick ones in a
# unit of characters that share their other roots but not 子 (妈 宁 该). After "退　出",
# zmstats --weak-roots names 子 first, with the code the decomposition table gives it; the next
# start opens the progress page with F7 (Esc closes it), and zmstats --days counts the twelve answers.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display

items() {
  local code=$1 c
  shift
  for c in "$@"; do printf '<I c="%s" m="%s" t="BB8"/>' "$c" "$code"; done
}
e2e_write_document 笔画 \
  "<Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\">$(items aaaa 好 字 孩)</Lib>" \
  "<Lib LibName=\"副根\" LibNo=\"0\" Used=\"1\">$(items bbbb 妈 宁 该)</Lib>"

e2e_start_rootdrill
for _ in 1 2 3 4 5 6; do
  sleep 2.5
  xdotool type --delay 40 aaaa
done
e2e_click_rootdrill 102 318  # 选择单元库
e2e_click_rootdrill 48 131   # the radio button 副根
e2e_click_rootdrill 390 511  # 开始训练
for _ in 1 2 3 4 5 6; do
  xdotool type --delay 40 bbbb
  sleep 0.2
done
sleep 0.3
e2e_quit_rootdrill

store="$WORK/users/user0.progress.sqlite3"
[ -f "$store" ] || e2e_fail "no progress store was written"
weakest=$("$WORK/zmstats" --weak-roots 3) || e2e_fail "zmstats --weak-roots failed: $weakest"
first=$(head -n 1 <<<"$weakest")
[ "$(cut -f 1,2 <<<"$first")" = "$(printf '子\tya')" ] ||
  e2e_fail "the weakest root is not 子: $weakest"
answers=$("$WORK/zmstats" --days | awk -F '\t' '{ n += $2 } END { print n + 0 }')
[ "$answers" -ge 12 ] || e2e_fail "the store holds $answers answers of the twelve given: $("$WORK/zmstats" --csv)"

e2e_start_rootdrill
xdotool key F7
page=$(e2e_wait_window "^学习进度$") || e2e_fail "F7 opened no progress page"
xdotool windowfocus --sync "$page" key Escape
e2e_wait_window_gone "^学习进度$"
e2e_quit_rootdrill
echo "progress learner session: ok ($(tr '\t' ' ' <<<"$first"))"
