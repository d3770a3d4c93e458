#!/usr/bin/env bash
# The typing window end to end: F6 in the trainer opens it, F4 loads the text xclip put on the
# clipboard, the text is typed with xdotool, and the figures are read from the run kept in the
# learner's progress store and from the result line the window copies.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
e2e_write_root_units_document
e2e_start_rootdrill

xdotool key F6
typing=$(e2e_wait_window "^青禾学苑 跟打$") || e2e_fail "F6 opened no typing window: $(cat "$WORK/rootdrill.log")"
printf '郑码，学习 演习' | xclip -selection clipboard
xdotool key --window "$typing" F4
e2e_wait_for "$E2E_PATIENCE" xdotool search --onlyvisible --name "^青禾学苑 跟打$" >/dev/null
# 郑码 uggx commits by itself, ， one key, 学习 vwyt and space, 演习 vwyt and its place 2.
sleep 0.5
xdotool type --delay 120 'uggx,vwyt vwyt2'
store="$WORK/users/user0.progress.sqlite3"
last_run() {
  /usr/bin/python3 - "$store" <<'PY'
import sqlite3, sys
row = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True).execute(
    "SELECT at, text_name, characters, typed_characters, keys, ms, backspaces, retyped, wrong,"
    " extra_candidates, word_characters, ideal_keys, estimated FROM typing_runs"
    " ORDER BY id DESC LIMIT 1").fetchone()
if row:
    print("\t".join(str(v) for v in row))
PY
}
run=""
for _ in $(seq 1 $((E2E_PATIENCE * 10))); do
  run=$(last_run 2>/dev/null || true)
  [ -n "$run" ] && break
  sleep 0.1
done
[ -n "$run" ] || e2e_fail "no run was kept in $store: $(cat "$WORK/rootdrill.log")"
IFS=$'\t' read -r at name characters typed keys ms backspaces retyped wrong extra words ideal estimated <<<"$run"
[ "$name" = "剪贴板" ] || e2e_fail "the run is named $name"
[ "$characters/$typed/$keys/$ideal" = "7/7/15/15" ] ||
  e2e_fail "characters/typed/keys/ideal keys: $characters/$typed/$keys/$ideal"
[ "$backspaces/$retyped/$wrong/$extra/$words/$estimated" = "0/0/0/1/6/0" ] ||
  e2e_fail "backspaces/retyped/wrong/extra/word characters/estimated: $backspaces/$retyped/$wrong/$extra/$words/$estimated"
[ "$ms" -gt 0 ] || e2e_fail "the run took $ms ms"
xdotool key --window "$typing" ctrl+c
e2e_wait_for "$E2E_PATIENCE" sh -c 'xclip -o -selection clipboard | grep -q "^剪贴板 速度"' ||
  e2e_fail "the result line was not copied: $(xclip -o -selection clipboard)"
line=$(xclip -o -selection clipboard)
[[ $line == *" 码长2.14 理论码长2.14 回改0 键准100.00% 错字0 用时"*" 郑码 青禾学苑" ]] || e2e_fail "result line: $line"
if [ -n "${TYPING_SHOT:-}" ]; then import -window root "$TYPING_SHOT"; fi
# 退　出 ends the program with the typing window still open; moved aside, it is not clicked.
xdotool windowmove "$typing" 0 1000
e2e_quit_rootdrill
echo "typing window end to end: ok ($line)"
