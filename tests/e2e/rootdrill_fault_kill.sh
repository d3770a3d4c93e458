#!/usr/bin/env bash
# A save killed at any moment loses nothing: a driver saves a large learner's document again
# and again through the trainer's own save path, and is killed with SIGKILL at random moments.
# After every kill users/user0.dat decodes to a well-formed document that is exactly the last
# generation reported saved or the one after it, never a mix of the two.
# Every other kill is aimed at a write: it comes as soon as the save's temporary file shows.
#
# KILLS (default 40; the sanitizer build asks for fewer) is how many kills are made. The count
# is fixed, never a rate: a slow or busy machine takes longer for the same proof. SECONDS_CAP
# (default 300) only ends the run early, with a report of the kills made; it fails nothing,
# since every kill made was checked in full. What fails is a lost, mixed or damaged save, a
# driver that never gets ready, and a complete run in which no kill came during a write.
source "$E2E_LIB"
e2e_copy_program_folder
SAVE_LOOP="$PROGRAM_DIR/../tests/fault/save_loop"
[ -x "$SAVE_LOOP" ] || e2e_fail "the driver $SAVE_LOOP is not built"
kills=${KILLS:-40}
cap=${SECONDS_CAP:-300}

# About 3.5 MB: two units of 16,000 items, each with a long association text.
{
  echo '<?xml version="1.0"?>'
  echo '<User StatusName="Train" Score="0" Date="2024-05-01" HotKey="120" ShowSimilarRoot="0" WindowsLayout="1" AutoTailTrainCount="0" ShowHitSpeed="1" DisplayType="1">'
  echo ' <Libs>'
  for unit in 甲 乙; do
    echo "  <Lib LibName=\"$unit\" LibNo=\"0\" Used=\"1\">"
    awk -v unit="$unit" 'BEGIN { for (i = 0; i < 16000; i++)
      printf "   <I c=\"%s%d\" m=\"abcd\" t=\"BB8\" r=\"0\" w=\"0\" a=\"联想记忆：第%d条，郑码的字根与编码练习，一二三四五六七八九十\"/>\n", unit, i, i }'
    echo '  </Lib>'
  done
  echo ' </Libs>'
  echo ' <Train LibName="甲" TotalTime="0" Grade="0"/>'
  echo '</User>'
} >"$WORK/big.xml"
"$WORK/zmcodec" encode "$WORK/big.xml" "$WORK/users/user0.dat" --utf8
rm -f "$WORK/users/"*.txt

# The generation a saved document holds: its root's Score, which must equal the status
# element's TotalTime at the other end of the file. Also checks that the file is whole XML.
generation_of() {
  "$WORK/zmcodec" decode "$WORK/users/user0.dat" "$WORK/saved.xml" --utf8 || e2e_fail "user0.dat cannot be decoded"
  xmllint --noout --stream "$WORK/saved.xml" 2>"$WORK/xmllint.log" || e2e_fail "user0.dat is not well-formed: $(head -c 500 "$WORK/xmllint.log")"
  local first last
  # The root's attributes come first in the file, the status element last.
  first=$(grep -o -m 1 ' Score="[0-9]*"' "$WORK/saved.xml" | head -n 1 | tr -dc 0-9)
  last=$(tail -c 300 "$WORK/saved.xml" | grep -o '<Train [^>]*' | grep -o ' TotalTime="[0-9]*"' | tr -dc 0-9)
  [ -n "$first" ] && [ "$first" = "$last" ] || e2e_fail "a mixed document: Score $first at the start, TotalTime $last at the end"
  echo "$first"
}

# The document with its generation marks blanked: every generation's text is this one.
blanked() {
  sed -e '0,/ Score="[0-9]*"/s// Score="#"/' -e '/<Train /s/ TotalTime="[0-9]*"/ TotalTime="#"/' "$WORK/saved.xml"
}

# One unkilled save makes the first generation and the text every later one must match.
"$SAVE_LOOP" "$WORK" 1 >"$WORK/driver.log" || e2e_fail "the driver could not save: $(cat "$WORK/driver.log")"
saved=$(generation_of)
[ "$saved" = 1 ] || e2e_fail "the first save holds generation $saved"
blanked >"$WORK/template.xml"
[ "$(stat -c %s "$WORK/users/user0.dat")" -gt 3000000 ] || e2e_fail "the document is smaller than meant"

# aim_at_a_write: returns as soon as a save's temporary file (not one an earlier kill left)
# exists, or after a few seconds without one.
aim_at_a_write() {
  local file until=$((SECONDS + 5))
  while [ "$SECONDS" -lt "$until" ]; do
    for file in "$WORK"/users/.user0.dat.*; do
      [ -e "$file" ] && [[ " $leftovers " != *" $file "* ]] && return 0
    done
  done
  return 0
}

start=$SECONDS
done_kills=0
mid_write=0
leftovers=
capped=
while [ "$done_kills" -lt "$kills" ]; do
  "$SAVE_LOOP" "$WORK" >"$WORK/driver.log" 2>&1 &
  pid=$!
  E2E_PIDS=$pid  # whatever ends the test ends the driver too
  # The kill comes during the saves, which begin once the document is loaded.
  until grep -q ready "$WORK/driver.log"; do
    kill -0 "$pid" 2>/dev/null || e2e_fail "the driver ended by itself: $(tail -n 3 "$WORK/driver.log")"
    if [ $((SECONDS - start)) -ge "$cap" ]; then
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      [ "$done_kills" -gt 0 ] || e2e_fail "the driver was not ready to save in $cap s"
      capped=1
      break 2
    fi
    sleep 0.01
  done
  if [ $((done_kills % 2)) = 1 ]; then
    aim_at_a_write
  else
    sleep "0.$(printf '%03d' $((RANDOM % 120)))"
  fi
  kill -KILL "$pid" 2>/dev/null || e2e_fail "the driver ended by itself: $(tail -n 3 "$WORK/driver.log")"
  wait "$pid" 2>/dev/null || true
  done_kills=$((done_kills + 1))

  reported=$(grep -E '^[0-9]+$' "$WORK/driver.log" | tail -n 1 || true)
  reported=${reported:-$saved}
  now=$(generation_of)
  # The file holds the last generation the driver reported, or the next one when the kill
  # came after the rename but before the report.
  [ "$now" = "$reported" ] || [ "$now" = $((reported + 1)) ] ||
    e2e_fail "kill $done_kills: the file holds generation $now, the driver had reported $reported"
  blanked | cmp -s - "$WORK/template.xml" || e2e_fail "kill $done_kills: generation $now differs from the saved text beyond its marks"
  [ "$now" -ge "$saved" ] || e2e_fail "kill $done_kills: generation $now is older than $saved"
  saved=$now

  # A kill between creating the temporary file and renaming it leaves that file behind; the
  # next save of the document takes it away.
  if [ -n "$leftovers" ] && grep -qE '^[0-9]+$' "$WORK/driver.log"; then
    for file in $leftovers; do
      [ ! -e "$file" ] || e2e_fail "kill $done_kills: $file, left by an earlier kill, outlived a save"
    done
  fi
  current=$(find "$WORK/users" -name '.user0.dat.*' | tr '\n' ' ')
  [ -z "$current" ] || [ "$current" = "$leftovers" ] || mid_write=$((mid_write + 1))
  leftovers=$current
  if [ $((SECONDS - start)) -ge "$cap" ] && [ "$done_kills" -lt "$kills" ]; then
    capped=1
    break
  fi
done
[ -n "$capped" ] || [ "$mid_write" -gt 0 ] || e2e_fail "no kill of $done_kills came during a write"
summary="$done_kills kills, $mid_write during a write, $saved generations saved, nothing lost, $((SECONDS - start)) s"
if [ -n "$capped" ]; then
  echo "rootdrill save under SIGKILL: ok, ended early after $cap s: $summary (of $kills kills asked for)"
else
  echo "rootdrill save under SIGKILL: ok ($summary)"
fi
