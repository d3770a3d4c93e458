#!/usr/bin/env bash
# rootdrill started without its data/ folder, and without its help/ folder. Neither is told
# (the code table and the help documents are optional data): without the code table a word
# has no code, so every answer to it is wrong; without the help the help window opens empty
# and gives the main window back. Both starts drill, save on quitting and never crash.
source "$E2E_LIB"
e2e_copy_program_folder
e2e_start_display
mkdir "$WORK/kept"

# Case and the counts its answer leaves: without data/ "uggx" is wrong, with it right.
for entry in missing-data:'WrongCount="1" RightCount="0"' missing-help:'WrongCount="0" RightCount="1"'; do
  case=${entry%%:*}
  folder=${case#missing-}
  mv "$WORK/$folder" "$WORK/kept/"
  # A word unit whose two items are both 郑码 (code uggx in the code table).
  e2e_write_document 二字词 '<Lib LibName="二字词" LibNo="24" Used="1"><I c="郑码" t="BB8"/><I c="郑码" t="BB8"/></Lib>'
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
