#include "platform/taskbar_button.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include "platform/taskbar_button_xcb.h"

namespace zm {
namespace {

// Lives as a child of the window and holds its choice, so that every later show reapplies it.
class TaskbarChoice final : public QObject {
 public:
  explicit TaskbarChoice(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("zmTaskbarChoice"));
    window->installEventFilter(this);
  }

  void Set(bool shown) {
    shown_ = shown;
    if (window_->isVisible()) SetSkipTaskbar(window_, !shown_, SkipTaskbarMoment::WhileMapped);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // The show event comes before the window is mapped: the state then goes in as a property.
    if (event->type() == QEvent::Show)
      SetSkipTaskbar(window_, !shown_, SkipTaskbarMoment::BeforeMapping);
    return false;
  }

 private:
  QWidget* window_;
  bool shown_ = true;
};

}  // namespace

void SetTaskbarButtonShown(QWidget* window, bool shown) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // The name is ours alone, so the object found is the one made here before.
  auto* choice = static_cast<TaskbarChoice*>(
      window->findChild<QObject*>(QStringLiteral("zmTaskbarChoice"), Qt::FindDirectChildrenOnly));
  if (!choice) choice = new TaskbarChoice(window);
  choice->Set(shown);
}

}  // namespace zm
