#!/usr/bin/env bash
# The programs as a package installs them: this build's .deb is unpacked with dpkg-deb (nothing
# is installed) into a tree that nothing may write to, and rootdrill and codepeek run from it
# with a home of their own. The first start makes the learner's document from the shipped one,
# a quit saves it there and the next start goes on from it; codepeek keeps its settings in the
# configuration folder and reads them back; the data come from the unpacked share/qinghe/; a home
# that cannot take the user's files is told; and nothing is written inside the unpacked tree or
# the current folder.
source "$E2E_LIB"
# Root writes past file modes: a read-only mount, where one may be made, stops it as well.
if [ -z "${E2E_PRIVATE_MOUNTS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  E2E_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0"
fi
deb=$(find "$DEB_DIR" -maxdepth 1 -name 'qinghe_*.deb' | head -n 1)
[ -n "$deb" ] || e2e_fail "no package in $DEB_DIR"

WORK=$(mktemp -d /tmp/zm-e2e.XXXXXX)
root="$WORK/root"
staged="$WORK/staged"
# The cleanup ends the programs, then takes the mounts away and the folder with them.
trap 'chmod -R u+w "$root" "$staged" 2>/dev/null || true; e2e_cleanup' EXIT
# make_read_only TREE: no file mode lets anyone write into TREE, nor, where mounting is
# permitted, does its mount; fails when TREE still takes a file.
make_read_only() {
  chmod -R a-w "$1"
  if [ -n "${E2E_PRIVATE_MOUNTS:-}" ]; then
    if mount --bind "$1" "$1" 2>/dev/null; then
      E2E_MOUNTS="$1 ${E2E_MOUNTS:-}"
      mount -o remount,bind,ro "$1" 2>/dev/null || true
    fi
  fi
  if (: >"$1/probe") 2>/dev/null; then
    rm -f "$1/probe"
    return 1
  fi
}
dpkg-deb -x "$deb" "$root"
make_read_only "$root" || echo "note: root may write into the unpacked tree here; only the checksums watch it"
# Every entry of the tree with its kind, mode, size and time, and every file's checksum.
tree_state() {
  (cd "$root" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
tree_state >"$WORK/tree.before"

export HOME="$WORK/home"
export XDG_DATA_HOME="$HOME/data" XDG_CONFIG_HOME="$HOME/config"
mkdir -p "$HOME" "$WORK/current"
cd "$WORK/current"
own="$XDG_DATA_HOME/qinghe"
shipped="$root/usr/share/qinghe"
e2e_start_display

start_rootdrill() {
  (exec "$root/usr/bin/rootdrill" >"$WORK/rootdrill.log" 2>&1) &
  ROOTDRILL_PID=$!
  E2E_PIDS="${E2E_PIDS:-} $ROOTDRILL_PID"
  e2e_enter_rootdrill
}
saved_document() {
  "$root/usr/bin/zmcodec" decode "$own/users/user0.dat" "$WORK/saved.xml" --utf8
  cat "$WORK/saved.xml"
}

# The first start: the learner's document is the shipped one, which trains 笔画.
start_rootdrill
cmp -s "$shipped/users/user0.dat" "$own/users/user0.dat" ||
  e2e_fail "the first start did not copy the shipped document to $own/users/"
saved_document | grep -q '<Train LibName="笔画"' || e2e_fail "the shipped document does not train 笔画"
e2e_click_rootdrill 102 318  # 选择单元库
e2e_click_rootdrill 48 131   # the radio button 副根
e2e_click_rootdrill 390 511  # 开始训练
xdotool type --delay 120 ':saveuser0'
xdotool key Return
e2e_quit_rootdrill
saved_document | grep -q '<Train LibName="副根"' || e2e_fail "the quit did not save the unit: $(grep '<Train' "$WORK/saved.xml")"
[ -s "$own/users/user0.txt" ] || e2e_fail ":SAVEUSER0 wrote no $own/users/user0.txt"

# The second start goes on in 副根: a start from the shipped document would save 笔画 again.
start_rootdrill
e2e_quit_rootdrill
saved_document | grep -q '<Train LibName="副根"' || e2e_fail "the second start did not read the saved document back"
echo "rootdrill: ok"

start_codepeek() {
  (exec "$root/usr/bin/codepeek" >"$WORK/codepeek.log" 2>&1) &
  CODEPEEK_PID=$!
  E2E_PIDS="${E2E_PIDS:-} $CODEPEEK_PID"
  CODEPEEK_WINDOW=$(e2e_wait_window "$CODEPEEK_TITLE") ||
    e2e_fail "codepeek showed no window; its output: $(cat "$WORK/codepeek.log")"
}
ini="$XDG_CONFIG_HOME/qinghe/codepeek.ini"
# The first start writes a new settings file; codes show in small letters.
start_codepeek
[ -s "$ini" ] || e2e_fail "codepeek wrote no $ini"
e2e_codepeek_lookup 郑码 "郑码：uggx" || e2e_fail "the code box shows '$LINE', not the shipped table's code"
e2e_codepeek_menu Down Down Return  # 编码大写显示
e2e_wait_for "$E2E_PATIENCE" grep -q 'UpCase="1"' "$ini" || true
e2e_quit_codepeek "the first start"
grep -q 'UpCase="1"' "$ini" || e2e_fail "capital codes were not saved: $(cat "$ini")"

# The second start reads the settings back: codes in capitals.
start_codepeek
e2e_codepeek_lookup 郑码 "郑码：UGGX" || e2e_fail "the second start shows '$LINE'"
e2e_quit_codepeek "the second start"
echo "codepeek: ok"

# A read-only copy of the build's program folder reads its data where they are and keeps the
# learner's files in the home all the same.
cp -a "$PROGRAM_DIR/." "$staged/"
if make_read_only "$staged"; then
  export XDG_DATA_HOME="$HOME/data-staged"
  (exec "$staged/rootdrill" >"$WORK/rootdrill.log" 2>&1) &
  ROOTDRILL_PID=$!
  E2E_PIDS="${E2E_PIDS:-} $ROOTDRILL_PID"
  e2e_enter_rootdrill
  cmp -s "$staged/users/user0.dat" "$XDG_DATA_HOME/qinghe/users/user0.dat" ||
    e2e_fail "a read-only program folder's document was not copied to $XDG_DATA_HOME/qinghe/users/"
  e2e_quit_rootdrill
  echo "a read-only program folder: ok"
else
  echo "note: root may write into the copied program folder here; the read-only copy is not tried"
fi

# A home below a file cannot take the user's files. rootdrill says where and why and ends before
# any training, so no progress is lost; codepeek says its settings are not kept and looks up.
printf 'not a folder' >"$WORK/file"
export HOME="$WORK/file/home" XDG_DATA_HOME="" XDG_CONFIG_HOME=""
(exec "$root/usr/bin/rootdrill" >"$WORK/rootdrill.log" 2>&1) &
ROOTDRILL_PID=$!
E2E_PIDS="${E2E_PIDS:-} $ROOTDRILL_PID"
e2e_dismiss_message_box || e2e_fail "rootdrill did not tell that the home cannot take its files"
status=0
wait "$ROOTDRILL_PID" || status=$?
[ "$status" = 1 ] || e2e_fail "rootdrill ended with status $status after its message"
start_codepeek_told() {
  (exec "$root/usr/bin/codepeek" >"$WORK/codepeek.log" 2>&1) &
  CODEPEEK_PID=$!
  E2E_PIDS="${E2E_PIDS:-} $CODEPEEK_PID"
  local box
  box=$(e2e_wait_window "^codepeek$") || e2e_fail "codepeek did not tell that its settings are not kept"
  xdotool windowfocus --sync "$box" key Return
  CODEPEEK_WINDOW=$(e2e_wait_window "$CODEPEEK_TITLE") || e2e_fail "codepeek showed no strip after its message"
}
start_codepeek_told
e2e_codepeek_lookup 郑码 "郑码：uggx" || e2e_fail "without a home the code box shows '$LINE'"
e2e_quit_codepeek "without a home"
[ "$(cat "$WORK/file")" = "not a folder" ] || e2e_fail "the file under the home was changed"
echo "a home that cannot take the files: ok"

tree_state >"$WORK/tree.after"
diff "$WORK/tree.before" "$WORK/tree.after" >&2 || e2e_fail "the unpacked tree changed"
[ -z "$(ls -A "$WORK/current")" ] || e2e_fail "files in the current folder: $(ls -A "$WORK/current")"
echo "the installed programs: ok"
