#pragma once
// Moving a borderless window by pressing a mouse button on it, as one moves a window by its
// caption. Any button starts the move.

class QMouseEvent;
class QWidget;

namespace zm {

// Starts moving the top-level window of `pressed` from this press. With the left button the
// window system's own move is used where it offers one; otherwise (other buttons, or no such
// move) the window follows the mouse until the button is released, and that release still
// reaches the widgets as usual.
void StartWindowDrag(QWidget* pressed, const QMouseEvent& press);

}  // namespace zm
