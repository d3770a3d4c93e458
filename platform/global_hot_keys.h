#pragma once
// System-wide hot keys: a key combination that reaches the program whichever window has the
// focus. On X11 the key is grabbed on the root window; in a Wayland session the desktop portal
// binds it; elsewhere (offscreen, no portal) registrations are accepted but never fire.

#include <QObject>
#include <memory>

#include "platform/virtual_keys.h"

namespace zm {

enum class HotKeyBackend { Null, Xcb, Portal };

// The portal in a Wayland session, natively or through XWayland, where the X11 grab fires only
// while an X11 window has the focus; the grab in an X11 session, and under XWayland without a
// portal, where it still works within the X11 windows; none elsewhere (offscreen, a Wayland
// session without the portal).
HotKeyBackend ChooseHotKeyBackend(const QString& platformName, bool waylandSession,
                                  bool portalHasShortcuts);

class GlobalHotKeys : public QObject {
  Q_OBJECT

 public:
  // The backend that fits the running session (ChooseHotKeyBackend). `appId` and `description`
  // are what the portal shows the desktop.
  static std::unique_ptr<GlobalHotKeys> Create(const QString& appId, const QString& description);

  // Registers `key` under `id`, replacing what `id` held before. The modifiers are taken as
  // modifiers and must all be held; Num Lock and Caps Lock do not matter. Returns false when
  // the key cannot be had, for example because another program holds it; `id` is then free.
  virtual bool Register(int id, HotKey key) = 0;
  virtual void Unregister(int id) = 0;

  // Whether a registered key really reaches the program from other windows.
  virtual bool IsSystemWide() const = 0;

  // The key as the desktop bound it, where the desktop chooses (the portal); empty otherwise.
  virtual QString BoundTrigger(int /*id*/) const { return {}; }

 signals:
  void Pressed(int id);
  // A backend that binds later tells how it went: the desktop's own words for the key it bound,
  // or that it refused the key.
  void Bound(int id, const QString& trigger);
  void Refused(int id);

 protected:
  GlobalHotKeys() = default;
};

}  // namespace zm
