/*
 * Gets keys from the portal in a chain of asynchronous steps: Register records the key and starts
 * CreateSession, SessionCreated goes on to BindAll, and ShortcutsBound tells each id's outcome as
 * Bound or Refused. One request runs at a time, marked by pending_; a key changed meanwhile sets
 * rebind_, so that the answer to outdated keys leads to a new session. Answers and presses come as
 * D-Bus signals, so they need a running event loop. A press is passed on only from the current
 * session, for an active id with a trigger.
 */
#include "platform/global_hot_keys_portal.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QKeySequence>

#include "platform/portal_shortcut.h"
#include "platform/virtual_keys.h"

namespace zm {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kRegistry = QStringLiteral("org.freedesktop.host.portal.Registry");
constexpr int kAvailabilityWaitMs = 5000;  // a cap for a portal that is being started

}  // namespace

PortalGlobalHotKeys::PortalGlobalHotKeys(QDBusConnection bus, QString appId, QString description)
    : bus_(std::move(bus)), description_(std::move(description)) {
  // Qt can only put these types into a D-Bus message once they are registered, and BindAll sends a
  // list of them.
  qDBusRegisterMetaType<PortalShortcut>();
  qDBusRegisterMetaType<QList<PortalShortcut>>();
  // A host program says who it is before its first request, where the portal asks it to; an
  // older portal answers with an error, which changes nothing.
  QDBusMessage registration =
      QDBusMessage::createMethodCall(kService, kPath, kRegistry, QStringLiteral("Register"));
  registration << appId << QVariantMap();
  bus_.asyncCall(registration);
  bus_.connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
               SLOT(ShortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

// The bus connection may outlive this object, so the session is closed explicitly to give its keys
// back.
PortalGlobalHotKeys::~PortalGlobalHotKeys() { CloseSession(); }

bool PortalGlobalHotKeys::Available(const QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << kShortcuts << QStringLiteral("version");
  // Blocks the caller until the portal answers or the wait runs out; an error and a timeout both
  // count as no portal.
  const QDBusMessage reply = bus.call(get, QDBus::Block, kAvailabilityWaitMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

// Ctrl and Alt with Qt's L key give "CTRL+ALT+l"; a longer name such as F5 keeps its capitals.
QString PortalGlobalHotKeys::PreferredTrigger(HotKey key) {
  QStringList parts;
  if (key.modifiers & kHotKeyCtrl) parts << QStringLiteral("CTRL");
  if (key.modifiers & kHotKeyAlt) parts << QStringLiteral("ALT");
  if (key.modifiers & kHotKeyShift) parts << QStringLiteral("SHIFT");
  QString name =
      QKeySequence(QtKeyFromVirtualKey(key.virtualKey)).toString(QKeySequence::PortableText);
  // Keys go by their keysym names, in which letters are small.
  if (name.size() == 1) name = name.toLower();
  parts << name;
  return parts.join(QLatin1Char('+'));
}

// Answers and presses are matched by building this text again for each id, so it must not vary: 3
// is "hotkey-3" throughout.
QString PortalGlobalHotKeys::ShortcutId(int id) { return QStringLiteral("hotkey-%1").arg(id); }

bool PortalGlobalHotKeys::Register(int id, HotKey key) {
  if (key.virtualKey == 0) return false;
  Shortcut& shortcut = shortcuts_[id];
  shortcut.active = true;
  // A key already bound or being asked for needs no new session. After Unregister this path only
  // makes the id active again, with no new Bound signal; a key ShortcutsBound refused has no
  // trigger and is asked for again.
  if (shortcut.key == key && (!shortcut.trigger.isEmpty() || pending_)) return true;
  shortcut.key = key;
  shortcut.trigger.clear();
  // A session binds its keys once; other keys need a session of their own.
  if (pending_) {
    // If the session is still being made, BindAll will pick up the new key itself; if the binding
    // is already on its way, ShortcutsBound starts over.
    rebind_ = true;
  } else {
    CloseSession();
    CreateSession();
  }
  return true;
}

// The entry keeps its key and trigger, so registering the same key again can reuse the binding.
void PortalGlobalHotKeys::Unregister(int id) {
  if (const auto found = shortcuts_.find(id); found != shortcuts_.end())
    found->second.active = false;
}

QString PortalGlobalHotKeys::BoundTrigger(int id) const {
  const auto found = shortcuts_.find(id);
  return found == shortcuts_.end() ? QString() : found->second.trigger;
}

void PortalGlobalHotKeys::Ask(const QString& method, const QList<QVariant>& arguments,
                              QVariantMap options, const char* slot, Answer answer) {
  // The Request's path follows from the handle token, so its Response is watched before the
  // call can answer.
  const QString token = QStringLiteral("qinghe%1").arg(++tokens_);
  // A bus name ":1.42" becomes "1_42", so the first request is watched at
  // /org/freedesktop/portal/desktop/request/1_42/qinghe1.
  QString sender = bus_.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  const QString request = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
  bus_.connect(kService, request, kRequest, QStringLiteral("Response"), this, slot);
  options.insert(QStringLiteral("handle_token"), token);
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, method);
  QList<QVariant> all = arguments;
  all << options;
  call.setArguments(all);
  pending_ = true;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, watcher, request, slot, answer] {
            watcher->deleteLater();
            // A successful return only means that the request was taken; its result still comes
            // through Response, so pending_ stays set.
            if (!watcher->isError()) return;
            bus_.disconnect(kService, request, kRequest, QStringLiteral("Response"), this, slot);
            // No Response will come: the call itself was refused, which answers as a Response
            // that ended the request otherwise would.
            (this->*answer)(2, {});
          });
}

void PortalGlobalHotKeys::CreateSession() {
  Ask(QStringLiteral("CreateSession"), {},
      {{QStringLiteral("session_handle_token"), QStringLiteral("qinghe_session%1").arg(tokens_)}},
      SLOT(SessionCreated(uint, QVariantMap)), &PortalGlobalHotKeys::SessionCreated);
}

void PortalGlobalHotKeys::SessionCreated(uint response, const QVariantMap& results) {
  pending_ = false;
  // The handle is accepted as an object path or as a plain string.
  const QVariant handle = results.value(QStringLiteral("session_handle"));
  session_ = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                  : handle.toString();
  if (response != 0 || session_.isEmpty()) {
    session_.clear();
    for (const auto& [id, shortcut] : shortcuts_) emit Refused(id);
    return;
  }
  BindAll();
}

void PortalGlobalHotKeys::BindAll() {
  // The list below takes the keys as they are now, so earlier changes are covered; a change after
  // this sets the flag again.
  rebind_ = false;
  QList<PortalShortcut> list;
  for (const auto& [id, shortcut] : shortcuts_) {
    list.append({ShortcutId(id),
                 {{QStringLiteral("description"), description_},
                  {QStringLiteral("preferred_trigger"), PreferredTrigger(shortcut.key)}}});
  }
  Ask(QStringLiteral("BindShortcuts"),
      {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(list), QString()}, {},
      SLOT(ShortcutsBound(uint, QVariantMap)), &PortalGlobalHotKeys::ShortcutsBound);
}

void PortalGlobalHotKeys::ShortcutsBound(uint response, const QVariantMap& results) {
  pending_ = false;
  // This answer is for outdated keys, so no signal is sent for it and the whole chain runs again.
  if (rebind_) {
    CloseSession();
    CreateSession();
    return;
  }
  QList<PortalShortcut> bound;
  if (response == 0) {
    const QVariant shortcuts = results.value(QStringLiteral("shortcuts"));
    // The nested list arrives still encoded. When the request failed, bound stays empty and the
    // loop below refuses every id.
    if (shortcuts.canConvert<QDBusArgument>()) shortcuts.value<QDBusArgument>() >> bound;
  }
  for (auto& [id, shortcut] : shortcuts_) {
    shortcut.trigger.clear();
    for (const PortalShortcut& one : bound) {
      if (one.id != ShortcutId(id)) continue;
      shortcut.trigger = one.options.value(QStringLiteral("trigger_description")).toString();
      // A desktop that tells no words for the key bound it all the same.
      if (shortcut.trigger.isEmpty()) shortcut.trigger = PreferredTrigger(shortcut.key);
    }
    if (shortcut.trigger.isEmpty()) {
      emit Refused(id);
    } else {
      emit Bound(id, shortcut.trigger);
    }
  }
}

void PortalGlobalHotKeys::CloseSession() {
  if (session_.isEmpty()) return;
  bus_.asyncCall(QDBusMessage::createMethodCall(kService, session_,
                                                QStringLiteral("org.freedesktop.portal.Session"),
                                                QStringLiteral("Close")));
  // Forgotten without waiting for the portal, so a late press from the old session no longer
  // matches.
  session_.clear();
}

void PortalGlobalHotKeys::ShortcutActivated(const QDBusObjectPath& session,
                                            const QString& shortcutId, qulonglong /*timestamp*/,
                                            const QVariantMap& /*options*/) {
  if (session_.isEmpty() || session.path() != session_) return;
  for (const auto& [id, shortcut] : shortcuts_) {
    // A key the desktop refused is not the program's, whatever the session sends.
    if (shortcut.active && !shortcut.trigger.isEmpty() && shortcutId == ShortcutId(id))
      emit Pressed(id);
  }
}

}  // namespace zm
