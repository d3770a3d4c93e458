#include "platform/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace zm {
namespace {

// Follows the mouse with the window until the pressed button is released. It watches the
// application's events because the widget that took the press hands moves and the release on
// to its parents; it removes itself at the release.
class MouseFollower final : public QObject {
 public:
  MouseFollower(QWidget* window, QPointF pressGlobal, Qt::MouseButton button)
      : window_(window), windowStart_(window->pos()), pressGlobal_(pressGlobal), button_(button) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (!window_) {
      deleteLater();
      return false;
    }
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      window_->move(windowStart_ + (move->globalPosition() - pressGlobal_).toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == button_) {
      qApp->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QPoint windowStart_;
  QPointF pressGlobal_;
  Qt::MouseButton button_;
};

}  // namespace

void StartWindowDrag(QWidget* pressed, const QMouseEvent& press) {
  // One drag at a time. A caller that is itself an application event filter meets this press
  // once more when the follower's filter goes in ahead of it; that second start is no drag.
  static QPointer<MouseFollower> following;
  if (following) return;
  QWidget* window = pressed->window();
  if (press.button() == Qt::LeftButton && window->windowHandle() &&
      window->windowHandle()->startSystemMove()) {
    return;
  }
  following = new MouseFollower(window, press.globalPosition(), press.button());
}

}  // namespace zm
