#pragma once
// What a Wayland session changes for the programs: which session this is, and codepeek's
// preference for XWayland, where it can place itself, stay on top and watch the clipboard.

namespace zm {

// Whether the session is a Wayland one, as its environment says.
bool IsWaylandSession();

// In a Wayland session with an X server at hand, unless the user chose a platform.
bool PrefersXWayland(bool waylandSession, bool displaySet, bool platformChosen);

// Before QApplication: takes Qt's X11 platform when PrefersXWayland says so, the user's choice
// being QT_QPA_PLATFORM or a -platform option.
void PreferXWayland(int argc, char** argv);

}  // namespace zm
