// codepeek's platform in each kind of session: XWayland in a Wayland session with an X server
// at hand, unless the user chose; what the session is as its environment tells.

#include "platform/wayland_session.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

namespace zm {
namespace {

// Sets the session's variables for one case and puts the process's own back afterwards.
class SessionEnvironment {
 public:
  SessionEnvironment() {
    for (const char* name : kNames)
      saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    for (const char* name : kNames) qunsetenv(name);
  }
  ~SessionEnvironment() {
    for (const Saved& one : saved_) {
      if (one.set) {
        qputenv(one.name, one.value);
      } else {
        qunsetenv(one.name);
      }
    }
  }

 private:
  static constexpr const char* kNames[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY",
                                           "QT_QPA_PLATFORM"};
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  std::vector<Saved> saved_;
};

TEST(WaylandSession, CodepeekTakesXWaylandUnlessTheUserChose) {
  struct Case {
    const char* sessionType;
    const char* waylandDisplay;
    const char* display;
    const char* platformVariable;
    bool platformOption;
    const char* platformAfter;  // QT_QPA_PLATFORM as QApplication will find it
  };
  const Case cases[] = {
      {"wayland", "wayland-0", ":0", nullptr, false, "xcb"},        // GNOME, KDE: XWayland at hand
      {nullptr, "wayland-1", ":1", nullptr, false, "xcb"},          // sway started from a terminal
      {"wayland", "wayland-0", nullptr, nullptr, false, ""},        // no X server: native Wayland
      {"wayland", "wayland-0", ":0", "wayland", false, "wayland"},  // the user's choice
      {"wayland", "wayland-0", ":0", nullptr, true, ""},            // -platform wayland
      {"x11", nullptr, ":0", nullptr, false, ""},                   // X11: Qt's own choice
      {"tty", nullptr, nullptr, nullptr, false, ""},
  };
  for (const Case& c : cases) {
    SessionEnvironment environment;
    if (c.sessionType) qputenv("XDG_SESSION_TYPE", c.sessionType);
    if (c.waylandDisplay) qputenv("WAYLAND_DISPLAY", c.waylandDisplay);
    if (c.display) qputenv("DISPLAY", c.display);
    if (c.platformVariable) qputenv("QT_QPA_PLATFORM", c.platformVariable);
    char program[] = "codepeek";
    char option[] = "-platform";
    char value[] = "wayland";
    char* argv[] = {program, option, value, nullptr};
    PreferXWayland(c.platformOption ? 3 : 1, argv);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.platformAfter))
        << (c.sessionType ? c.sessionType : "-") << " " << (c.display ? c.display : "no DISPLAY");
  }
}

TEST(WaylandSession, TheEnvironmentTellsTheSession) {
  SessionEnvironment environment;
  EXPECT_FALSE(IsWaylandSession());
  qputenv("XDG_SESSION_TYPE", "x11");
  EXPECT_FALSE(IsWaylandSession());
  qputenv("WAYLAND_DISPLAY", "wayland-0");
  EXPECT_TRUE(IsWaylandSession());
  qunsetenv("WAYLAND_DISPLAY");
  qputenv("XDG_SESSION_TYPE", "wayland");
  EXPECT_TRUE(IsWaylandSession());
}

}  // namespace
}  // namespace zm
