#pragma once
// System-wide hot keys: a key combination that reaches the program whichever window has the
// focus. On X11 the key is grabbed on the root window; elsewhere (offscreen, Wayland) there is
// no such service and registrations are accepted but never fire.

#include <QObject>
#include <memory>

#include "platform/virtual_keys.h"

namespace zm {

class GlobalHotKeys : public QObject {
  Q_OBJECT

 public:
  // The backend that fits the running platform: X11 grabs under "xcb", none otherwise.
  static std::unique_ptr<GlobalHotKeys> Create();

  // Registers `key` under `id`, replacing what `id` held before. The modifiers are taken as
  // modifiers and must all be held; Num Lock and Caps Lock do not matter. Returns false when
  // the key cannot be had, for example because another program holds it; `id` is then free.
  virtual bool Register(int id, HotKey key) = 0;
  virtual void Unregister(int id) = 0;

  // Whether a registered key really reaches the program from other windows.
  virtual bool IsSystemWide() const = 0;

 signals:
  void Pressed(int id);

 protected:
  GlobalHotKeys() = default;
};

}  // namespace zm
