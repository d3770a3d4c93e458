#!/usr/bin/env bash
# The terminal tools as a user runs them: zmcodec round-trips any file, zmcode answers from the
# default data set, and both name the file they cannot use.
set -euo pipefail
bin=$PROGRAM_DIR
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Any bytes, NULs and all, survive encode then decode, and decode then encode.
head -c 100000 /dev/urandom > "$work/random"
"$bin/zmcodec" encode "$work/random" "$work/enc"
"$bin/zmcodec" decode "$work/enc" "$work/dec"
cmp -s "$work/random" "$work/dec" || fail "encode/decode changed the bytes"
"$bin/zmcodec" decode "$work/random" "$work/d2"
"$bin/zmcodec" encode "$work/d2" "$work/e2"
cmp -s "$work/random" "$work/e2" || fail "decode/encode changed the bytes"
cmp -s "$work/random" "$work/enc" && fail "encode left the bytes as they were"

# --utf8 converts on the way, both ways.
printf '郑码\tuggx\r\n' > "$work/utf8.txt"
"$bin/zmcodec" encode "$work/utf8.txt" "$work/u.en" --utf8
[ "$(stat -c %s "$work/u.en")" = 11 ] || fail "the scrambled file is not code page 936 (expected 11 bytes)"
"$bin/zmcodec" decode "$work/u.en" "$work/u.txt" --utf8
cmp -s "$work/utf8.txt" "$work/u.txt" || fail "--utf8 round trip"

# Errors name the file and exit non-zero.
if msg=$("$bin/zmcodec" decode "$work/missing" "$work/x" 2>&1); then fail "missing input accepted"; fi
[[ $msg == *"$work/missing"* ]] || fail "message does not name the file: $msg"
if msg=$("$bin/zmcodec" encode "$work/random" "$work/no/such/dir/out" 2>&1); then fail "unwritable output accepted"; fi
[[ $msg == *"$work/no/such/dir/out"* ]] || fail "message does not name the file: $msg"

# zmcode answers from the default data set, one line per argument, characters one by one for
# a text that is not a word of the table.
out=$("$bin/zmcode" 郑 郑码 码郑)
expected=$'郑：ugy uagy\n郑码：uggx\n码：gxv gxvv\n郑：ugy uagy'
[ "$out" = "$expected" ] || fail "zmcode printed: $out"
if "$bin/zmcode" qqqqq >/dev/null; then fail "nothing found must exit 1"; fi
if msg=$("$bin/zmcode" --data "$work/nodata" 郑 2>&1); then fail "missing data accepted"; fi
[[ $msg == *"$work/nodata/data/zmmb.en"* ]] || fail "message does not name the file: $msg"
# The roots that Debian's table keeps in GBK's user area answer as GB18030 writes them, and no
# "???" key stands in for them.
out=$("$bin/zmcode" 𠂉 龷)
[ "$out" = $'𠂉：maaa\n龷：eaaa' ] || fail "zmcode 𠂉 龷 printed: $out"
if out=$("$bin/zmcode" '???'); then fail "'???' was found: $out"; fi
[ -z "$out" ] || fail "zmcode '???' printed: $out"

# Every tool answers --help and --version on standard output with status 0, and names an
# unknown option in one line on standard error with status 2, whatever else stands beside it.
for tool in zmcode zmcodec zmdata; do
  out=$("$bin/$tool" --help) || fail "$tool --help ended with status $?"
  [[ $out == "usage: $tool "* ]] || fail "$tool --help printed: $out"
  out=$("$bin/$tool" --version) || fail "$tool --version ended with status $?"
  [[ $out =~ ^$tool\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$tool --version printed: $out"
  status=0
  "$bin/$tool" --no-such-option 郑 >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "$tool --no-such-option ended with status $status"
  [ ! -s "$work/out" ] || fail "$tool --no-such-option printed: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q -- --no-such-option "$work/err" ||
    fail "$tool --no-such-option said: $(cat "$work/err")"
done
# Text after -- is looked up even when it looks like an option.
if out=$("$bin/zmcode" -- --help); then fail "zmcode -- --help found: $out"; fi
[ -z "$out" ] || fail "zmcode -- --help printed: $out"
echo "tools command line: ok"
