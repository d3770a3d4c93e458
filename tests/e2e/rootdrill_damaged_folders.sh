#!/usr/bin/env bash
# rootdrill started without its data/ folder, and without its help/ folder. Neither is told
# (the code table and the help documents are optional data): without the code table a word
# has no code, so every answer to it is wrong; without the help the help window opens empty
# and gives the main window back. Both starts drill, save on quitting and never crash.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
mkdir "$WORK/kept"

# A word unit whose two items are both 郑码 (code uggx in the code table).
cat >"$WORK/plain.xml" <<'XML'
<?xml version="1.0"?>
<User StatusName="Train" Score="0" Date="2024-01-01" HotKey="120" ShowSimilarRoot="0" WindowsLayout="1" AutoTailTrainCount="0" ShowHitSpeed="1" DisplayType="1">
 <Libs>
  <Lib LibName="二字词" LibNo="24" Used="1"><I c="郑码" t="BB8"/><I c="郑码" t="BB8"/></Lib>
 </Libs>
 <Train LibName="二字词" TotalTime="0" Grade="0"/>
</User>
XML

# Case and the counts its answer leaves: without data/ "uggx" is wrong, with it right.
for entry in missing-data:'WrongCount="1" RightCount="0"' missing-help:'WrongCount="0" RightCount="1"'; do
  case=${entry%%:*}
  folder=${case#missing-}
  mv "$WORK/$folder" "$WORK/kept/"
  "$WORK/zmcodec" encode "$WORK/plain.xml" "$WORK/users/user0.dat" --utf8
  e2e_start_rootdrill
  sleep 0.5
  xdotool search --onlyvisible --name "$E2E_MESSAGE_BOX_TITLE" >/dev/null 2>&1 && e2e_fail "$case: a message box at the start"

  e2e_click_rootdrill 102 411  # 帮　助
  help=$(e2e_wait_window "^青禾学苑 帮助$") || e2e_fail "$case: no help window"
  eval "$(xdotool getwindowgeometry --shell "$help")"
  xdotool mousemove $((X + 116)) $((Y + 465)) click 1  # 返　回
  e2e_wait_window_gone "^青禾学苑 帮助$" || e2e_fail "$case: the help window stayed"

  e2e_click_rootdrill 400 300  # the item panel: the answer box takes the keys again
  xdotool type --delay 120 uggx
  sleep 0.3
  e2e_quit_rootdrill
  e2e_saved_document | grep -q "<Lib LibName=\"二字词\"[^>]* ${entry#*:}" ||
    e2e_fail "$case: the answer was not counted as ${entry#*:}: $(e2e_saved_document | grep '<Train')"
  rm -rf "${WORK:?}/$folder"
  mv "$WORK/kept/$folder" "$WORK/"
  echo "$case: ok"
done
echo "rootdrill without data/ or help/: ok"
