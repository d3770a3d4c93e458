#include "platform/wayland_session.h"

#include <QByteArray>
#include <QtGlobal>
#include <string_view>

namespace zm {

bool IsWaylandSession() {
  return qgetenv("XDG_SESSION_TYPE") == "wayland" ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool PrefersXWayland(bool waylandSession, bool displaySet, bool platformChosen) {
  return waylandSession && displaySet && !platformChosen;
}

void PreferXWayland(int argc, char** argv) {
  bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    chosen = chosen || arg == "-platform" || arg == "--platform";
  }
  if (PrefersXWayland(IsWaylandSession(), !qEnvironmentVariableIsEmpty("DISPLAY"), chosen))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace zm
