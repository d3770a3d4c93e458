#pragma once
#include <QTimer>

namespace zm::trainer {

// A window's timer under its designed name; it runs once started.
inline QTimer* NamedTimer(QObject* parent, const char* name, int intervalMs) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(name);
  timer->setInterval(intervalMs);
  return timer;
}

}  // namespace zm::trainer
