#pragma once
// Watches one widget's events for a handler that needs no subclass of the widget: the handler
// sees each event first, and the widget then handles it as usual.

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace zm::trainer {

class EventHook final : public QObject {
 public:
  // The hook lives as long as `watched`.
  static void Install(QObject* watched, std::function<void(QEvent*)> handler) {
    watched->installEventFilter(new EventHook(watched, std::move(handler)));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    handler_(event);
    return false;
  }

 private:
  EventHook(QObject* parent, std::function<void(QEvent*)> handler)
      : QObject(parent), handler_(std::move(handler)) {}

  std::function<void(QEvent*)> handler_;
};

}  // namespace zm::trainer
