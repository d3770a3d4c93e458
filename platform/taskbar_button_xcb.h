#pragma once
class QWidget;

namespace zm {

enum class SkipTaskbarMoment {
  BeforeMapping,  // the window is about to be mapped: its own property is set
  WhileMapped,    // the window is on screen: the window manager is asked
};

// Sets or clears _NET_WM_STATE_SKIP_TASKBAR on the X11 window of `window`. With no window
// manager running the property is set directly at either moment, since nobody else owns it.
void SetSkipTaskbar(QWidget* window, bool skip, SkipTaskbarMoment moment);

}  // namespace zm
