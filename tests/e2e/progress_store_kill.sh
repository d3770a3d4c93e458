#!/usr/bin/env bash
# The progress store loses nothing to a kill: a driver saves answers through the store's own
# save again and again and is killed with SIGKILL at random moments. After every kill the
# store holds exactly the generations the driver had reported saved, or one more when the kill
# came after the commit and before the report, each one whole; it is never found damaged and
# set aside. Every other kill is aimed at a save: it comes as soon as one begins.
#
# KILLS (default 40) is how many kills are made. SECONDS_CAP (default 300) only ends the run
# early, with a report of the kills made; every kill made was checked in full.
source "$E2E_LIB"
WORK=$(mktemp -d /tmp/zm-e2e.XXXXXX)
trap 'e2e_cleanup' EXIT
mkdir -p "$WORK/users"
PROGRESS_LOOP="$PROGRAM_DIR/../tests/fault/progress_loop"
[ -x "$PROGRESS_LOOP" ] || e2e_fail "the driver $PROGRESS_LOOP is not built"
kills=${KILLS:-40}
cap=${SECONDS_CAP:-300}

"$PROGRESS_LOOP" "$WORK" 1 >"$WORK/driver.log" || e2e_fail "the driver could not save: $(cat "$WORK/driver.log")"
saved=$("$PROGRESS_LOOP" "$WORK" check) || e2e_fail "the first save is not whole"
[ "$saved" = 1 ] || e2e_fail "the first save holds $saved generations"

start=$SECONDS
done_kills=0
while [ "$done_kills" -lt "$kills" ]; do
  "$PROGRESS_LOOP" "$WORK" >"$WORK/driver.log" 2>&1 &
  pid=$!
  E2E_PIDS=$pid
  until grep -q ready "$WORK/driver.log"; do
    kill -0 "$pid" 2>/dev/null || e2e_fail "the driver ended by itself: $(tail -n 3 "$WORK/driver.log")"
    sleep 0.01
  done
  if [ $((done_kills % 2)) = 1 ]; then
    # Aimed at a save: the kill follows its start at once.
    until grep -q saving "$WORK/driver.log"; do
      kill -0 "$pid" 2>/dev/null || e2e_fail "the driver ended by itself: $(tail -n 3 "$WORK/driver.log")"
    done
  else
    sleep "0.$(printf '%03d' $((RANDOM % 150)))"
  fi
  kill -KILL "$pid" 2>/dev/null || e2e_fail "the driver ended by itself: $(tail -n 3 "$WORK/driver.log")"
  wait "$pid" 2>/dev/null || true
  done_kills=$((done_kills + 1))

  reported=$(grep -E '^[0-9]+$' "$WORK/driver.log" | tail -n 1 || true)
  reported=${reported:-$saved}
  now=$("$PROGRESS_LOOP" "$WORK" check 2>&1) || e2e_fail "kill $done_kills: $now"
  [ "$now" = "$reported" ] || [ "$now" = $((reported + 1)) ] ||
    e2e_fail "kill $done_kills: the store holds $now generations, the driver had reported $reported"
  saved=$now
  if ls "$WORK/users/"*.damaged* >/dev/null 2>&1; then
    e2e_fail "kill $done_kills: the store was set aside as damaged"
  fi
  [ $((SECONDS - start)) -lt "$cap" ] || break
done
echo "progress store under SIGKILL: ok ($done_kills kills, $saved generations saved, nothing lost or mixed, $((SECONDS - start)) s)"
