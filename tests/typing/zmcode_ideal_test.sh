#!/usr/bin/env bash
# zmcode --ideal as a user runs it: the exact lines for a short text of the default data set,
# from a file and from standard input alike, and the messages of what it cannot use.
set -euo pipefail
bin=$PROGRAM_DIR
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# 郑码 uggx (alone under its code: 4), "，" one key, 学习 vwyt_ (first of two: 5), 演习 vwyt2 (5),
# "a" one key; the blank and the line break are dropped, 😀 has no code.
printf '郑码，学习 演习\na😀' > "$work/text.txt"
expected=$'郑码\tuggx\n，\t,\n学习\tvwyt_\n演习\tvwyt2\na\ta\n16 keys, 8 characters, ideal code length 2.0000, 1 uncoded'
out=$("$bin/zmcode" --ideal "$work/text.txt") || fail "zmcode --ideal FILE ended with status $?"
[ "$out" = "$expected" ] || fail "zmcode --ideal FILE printed: $out"
out=$("$bin/zmcode" --ideal <"$work/text.txt") || fail "zmcode --ideal ended with status $?"
[ "$out" = "$expected" ] || fail "zmcode --ideal from standard input printed: $out"

out=$(printf '' | "$bin/zmcode" --ideal)
[ "$out" = "0 keys, 0 characters, ideal code length 0.0000, 0 uncoded" ] || fail "empty text: $out"

if msg=$("$bin/zmcode" --ideal "$work/missing" 2>&1); then fail "a missing file was accepted"; fi
[[ $msg == *"$work/missing"* ]] || fail "message does not name the file: $msg"
if msg=$("$bin/zmcode" --data "$work/nodata" --ideal "$work/text.txt" 2>&1); then fail "missing data accepted"; fi
[[ $msg == *"$work/nodata/data/zmcand.en"* ]] || fail "message does not name the file: $msg"
status=0
"$bin/zmcode" --ideal "$work/text.txt" "$work/text.txt" 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "two files ended with status $status"
