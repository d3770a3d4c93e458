#pragma once
// Whether a top-level window has a button in the desktop's taskbar.

class QWidget;

namespace zm {

// Drops (shown = false) or brings back the taskbar button of `window`. The choice stays with
// the window and is applied again each time it is shown, because a window manager forgets it
// when a window is hidden. Without X11 there is no taskbar to tell, and nothing happens.
void SetTaskbarButtonShown(QWidget* window, bool shown);

}  // namespace zm
