#pragma once
// Hot keys through the desktop portal's GlobalShortcuts interface, the one way a program gets
// global keys in a Wayland session: a session is made, every key is bound in it at once, and
// the portal sends Activated whichever window has the focus. Binding is asynchronous and the
// desktop may choose another key than the one asked for, or none; Bound tells what it chose.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QVariantMap>
#include <map>

#include "platform/global_hot_keys.h"

namespace zm {

class PortalGlobalHotKeys final : public GlobalHotKeys {
  Q_OBJECT

 public:
  // `appId` is the installed menu entry's name, registered first where the portal asks host
  // programs to say who they are; `description` tells the desktop what the keys do.
  PortalGlobalHotKeys(QDBusConnection bus, QString appId, QString description);
  ~PortalGlobalHotKeys() override;

  // Whether the portal on `bus` offers GlobalShortcuts.
  static bool Available(const QDBusConnection& bus);

  // Asks for the key; true while the desktop has not refused it. The answer comes later as
  // Bound or Refused.
  bool Register(int id, HotKey key) override;
  // The desktop keeps the binding for the session; presses of it are no longer passed on.
  void Unregister(int id) override;
  bool IsSystemWide() const override { return true; }
  QString BoundTrigger(int id) const override;

  // The shortcut's trigger text as the desktop shortcuts format writes it ("CTRL+ALT+SHIFT+l").
  static QString PreferredTrigger(HotKey key);

 private slots:
  void SessionCreated(uint response, const QVariantMap& results);
  void ShortcutsBound(uint response, const QVariantMap& results);
  void ShortcutActivated(const QDBusObjectPath& session, const QString& shortcutId,
                         qulonglong timestamp, const QVariantMap& options);

 private:
  struct Shortcut {
    HotKey key;
    bool active = false;
    QString trigger;  // as the desktop bound it; empty until then
  };

  // Calls `method` of GlobalShortcuts; its Request's Response goes to `slot`, and a call that
  // fails goes to `answer` as a Response that ended the request.
  using Answer = void (PortalGlobalHotKeys::*)(uint, const QVariantMap&);
  void Ask(const QString& method, const QList<QVariant>& arguments, QVariantMap options,
           const char* slot, Answer answer);
  void CreateSession();
  void BindAll();
  void CloseSession();
  static QString ShortcutId(int id);

  QDBusConnection bus_;
  QString description_;
  QString session_;       // the session's object path; empty until it is made
  bool pending_ = false;  // a request is on its way
  bool rebind_ = false;   // keys changed while it was
  unsigned tokens_ = 0;
  std::map<int, Shortcut> shortcuts_;
};

}  // namespace zm
