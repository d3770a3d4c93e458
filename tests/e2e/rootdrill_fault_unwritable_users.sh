#!/usr/bin/env bash
# rootdrill whose users/ folder cannot take a save: a full disk (a small tmpfs filled up) and a
# read-only folder (a read-only bind mount, since root ignores file modes). The saved document
# stays whole, the learner is told once, "退　出" keeps the program open (and says so) while
# the progress cannot be written, and once there is room again the quit saves every answer.
source "$E2E_LIB"
e2e_in_private_mounts "$0"
e2e_copy_program_folder
e2e_start_display
users="$WORK/users"

# make_unwritable CASE and make_room CASE.
make_unwritable() {
  case $1 in
    full-disk)
      cp "$users/user0.dat" "$WORK/user0.copy"
      e2e_mount -t tmpfs -o size=1m tmpfs "$users"
      cp "$WORK/user0.copy" "$users/user0.dat"
      dd if=/dev/zero of="$users/filler" bs=4k 2>/dev/null || true
      ;;
    read-only)
      e2e_mount --bind "$users" "$users"
      e2e_mount -o remount,bind,ro "$users"
      ;;
  esac
}
make_room() {
  case $1 in
    full-disk) rm "$users/filler" ;;
    read-only) mount -o remount,bind,rw "$users" ;;
  esac
}

# Starting training on the library panel saves the document first.
start_training_in_fugen() {
  e2e_click_rootdrill 102 318  # 选择单元库
  e2e_click_rootdrill 48 131   # 副根
  e2e_click_rootdrill 390 511  # 开始训练
}

for case in full-disk read-only; do
  e2e_write_root_units_document
  make_unwritable "$case"
  if (echo probe >"$users/probe") 2>/dev/null; then e2e_fail "$case: users/ still takes a file"; fi
  rm -f "$users/probe"
  cp "$users/user0.dat" "$WORK/before.dat"

  e2e_start_rootdrill
  xdotool type --delay 150 aaa
  start_training_in_fugen
  e2e_dismiss_message_box || e2e_fail "$case: the failed save was not told"
  e2e_click_rootdrill 400 300
  xdotool type --delay 150 aa
  start_training_in_fugen
  e2e_no_message_box "$case, after a second failed save"
  cmp -s "$WORK/before.dat" "$users/user0.dat" || e2e_fail "$case: the saved document changed"
  [ -z "$(find "$users" -name '.user0.dat.*')" ] || e2e_fail "$case: a temporary file was left in users/"

  # 退　出 cannot save: it says so and the program stays.
  e2e_click_rootdrill 102 446
  e2e_dismiss_message_box || e2e_fail "$case: 退　出 did not tell that it could not save"
  sleep 0.5
  kill -0 "$ROOTDRILL_PID" 2>/dev/null || e2e_fail "$case: rootdrill ended with its progress unsaved"

  make_room "$case"
  e2e_quit_rootdrill
  saved=$(e2e_saved_document)
  echo "$saved" | grep -q '<Lib LibName="笔画"[^>]* RightCount="3"' || e2e_fail "$case: 笔画 lost its answers: $saved"
  echo "$saved" | grep -q '<Lib LibName="副根"[^>]* RightCount="2"' || e2e_fail "$case: 副根 lost its answers: $saved"
  echo "$saved" | grep -q '<Train LibName="副根"' || e2e_fail "$case: the unit was not saved: $saved"
  umount "$users"
  echo "$case: ok"
done
echo "rootdrill with an unwritable users folder: ok"
