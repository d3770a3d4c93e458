#!/usr/bin/env bash
# Both programs in a Wayland session whose desktop portal offers GlobalShortcuts (a fake one, on
# a private session bus), through XWayland: they register their application ids, the ids of
# their menu entries, bind their keys through the portal, and the portal's Activated shows and
# hides their windows whichever window has the focus.
source "$E2E_LIB"
if [ -z "${E2E_PRIVATE_BUS:-}" ]; then
  E2E_PRIVATE_BUS=1 exec bash "$(dirname "$E2E_LIB")/../platform/on_private_bus.sh" bash "$0"
fi
e2e_copy_program_folder
e2e_start_display
e2e_write_root_units_document
export XDG_SESSION_TYPE=wayland

fake() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.portal.Desktop \
    /org/freedesktop/portal/desktop "org.qinghe.FakePortal.$1" ${2:+"string:$2"}
}
start_fake_portal() {
  "$FAKE_PORTAL" bind registry >"$WORK/portal.log" 2>&1 &
  FAKE_PID=$!
  E2E_PIDS="${E2E_PIDS:-} $FAKE_PID"
  e2e_wait_for "$E2E_PATIENCE" fake Registered >/dev/null || e2e_fail "the fake portal did not start: $(cat "$WORK/portal.log")"
}
stop_fake_portal() { kill "$FAKE_PID"; wait "$FAKE_PID" 2>/dev/null || true; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
hidden() { ! shown "$1"; }
# The ids registered are those of the menu entries installed.
entries="$(dirname "$E2E_LIB")/../../dist/applications"
[ -f "$entries/org.qinghe.codepeek.desktop" ] && [ -f "$entries/org.qinghe.rootdrill.desktop" ] ||
  e2e_fail "the menu entries are not named by the ids the programs register"
# bound: the portal holds a key once a program has asked for it.
bound() { [ -n "$(fake Preferred | tr -d ' ')" ]; }

start_fake_portal
e2e_start_codepeek
e2e_wait_for "$E2E_PATIENCE" bound || e2e_fail "codepeek bound no key through the portal: $(cat "$WORK/codepeek.log")"
[ "$(fake Preferred | tr -d ' ')" = "CTRL+ALT+SHIFT+l" ] || e2e_fail "codepeek asked for $(fake Preferred)"
[ "$(fake Registered | tr -d ' ')" = org.qinghe.codepeek ] || e2e_fail "codepeek registered as $(fake Registered)"
fake Activate hotkey-2000 >/dev/null
e2e_wait_for "$E2E_PATIENCE" hidden "$CODEPEEK_TITLE" || e2e_fail "the portal's key did not hide the strip"
fake Activate hotkey-2000 >/dev/null
e2e_wait_for "$E2E_PATIENCE" shown "$CODEPEEK_TITLE" || e2e_fail "the portal's key did not show the strip"
e2e_quit_codepeek "codepeek with the portal"
stop_fake_portal

start_fake_portal
e2e_start_rootdrill
e2e_wait_for "$E2E_PATIENCE" bound || e2e_fail "rootdrill bound no key through the portal: $(cat "$WORK/rootdrill.log")"
[ "$(fake Preferred | tr -d ' ')" = F9 ] || e2e_fail "rootdrill asked for $(fake Preferred)"
[ "$(fake Registered | tr -d ' ')" = org.qinghe.rootdrill ] || e2e_fail "rootdrill registered as $(fake Registered)"
fake Activate hotkey-2000 >/dev/null
e2e_wait_for "$E2E_PATIENCE" hidden "$ROOTDRILL_TITLE" || e2e_fail "the portal's key did not hide the trainer"
fake Activate hotkey-2000 >/dev/null
e2e_wait_for "$E2E_PATIENCE" shown "$ROOTDRILL_TITLE" || e2e_fail "the portal's key did not show the trainer"
e2e_quit_rootdrill
echo "portal hot keys: ok"
