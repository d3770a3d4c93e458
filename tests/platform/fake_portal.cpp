// A stand-in for the desktop portal's GlobalShortcuts on a private session bus, for the tests
// of the portal hot keys: fake_portal bind|refuse [registry].
//   bind     binds every shortcut asked for, to "Ctrl+Alt+K" whatever key was preferred, as a
//            desktop may choose another key;
//   refuse   ends every BindShortcuts request with response 1 (the user said no);
//   registry also offers org.freedesktop.host.portal.Registry;
//   none     is a portal without GlobalShortcuts.
// Its own interface org.qinghe.FakePortal lets the test press a bound shortcut (Activate), and
// tells the application id registered and the triggers last preferred.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <cstdio>

#include "platform/portal_shortcut.h"

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

using Shortcut = zm::PortalShortcut;

// Plays the portal from one object: calls on the desktop path and on paths below it all reach
// handleMessage. A client creates a session, binds shortcuts in it, and then gets Activated
// signals when the test calls Activate. Only the latest session is remembered, since CreateSession
// overwrites session_.
class FakePortal : public QDBusVirtualObject {
 public:
  FakePortal(bool refuse, bool registry, bool none)
      : refuse_(refuse), registry_(registry), none_(none) {}

  QString introspect(const QString& path) const override {
    if (path != kPath) return {};
    QString xml = QStringLiteral(
        "<interface name=\"org.freedesktop.portal.GlobalShortcuts\">"
        "<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    if (registry_)
      xml += QStringLiteral("<interface name=\"org.freedesktop.host.portal.Registry\"/>");
    return xml;
  }

  // Dispatches on interface and member joined by a dot. Each branch sends its own reply, so the
  // result is true even for an unknown call, which is answered with an error here.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    const QString call = message.interface() + QLatin1Char('.') + message.member();
    const QList<QVariant> args = message.arguments();
    // The version probe. The property's name is not looked at. In "none" mode the condition fails
    // and the call ends as UnknownMethod, which is how a client learns that GlobalShortcuts is
    // absent.
    if (call == QLatin1String("org.freedesktop.DBus.Properties.Get") &&
        args.value(0) == kShortcuts && !none_) {
      // Get returns a variant, hence the wrapper; the u suffix gives the D-Bus type "u" that
      // introspect declares.
      bus.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
    } else if (call == QLatin1String("org.freedesktop.host.portal.Registry.Register") &&
               registry_) {
      registered_ = args.value(0).toString();
      bus.send(message.createReply());
    } else if (call == kShortcuts + QLatin1String(".CreateSession")) {
      const QVariantMap options = qdbus_cast<QVariantMap>(args.value(0));
      // For sender ":1.42" and token "abc" the session is
      // /org/freedesktop/portal/desktop/session/1_42/abc.
      session_ = kPath + QStringLiteral("/session/") + Sender(message) + QLatin1Char('/') +
                 options.value(QStringLiteral("session_handle_token")).toString();
      Respond(message, bus, options, 0, {{QStringLiteral("session_handle"), session_}});
    } else if (call == kShortcuts + QLatin1String(".BindShortcuts")) {
      // The arguments are session, shortcuts, parent window and options, so 1 and 3 are read.
      const QList<Shortcut> asked = qdbus_cast<QList<Shortcut>>(args.value(1));
      const QVariantMap options = qdbus_cast<QVariantMap>(args.value(3));
      QList<Shortcut> bound;
      QStringList preferred;
      for (const Shortcut& shortcut : asked) {
        preferred << shortcut.options.value(QStringLiteral("preferred_trigger")).toString();
        bound.append({shortcut.id,
                      {{QStringLiteral("description"), shortcut.options.value("description")},
                       {QStringLiteral("trigger_description"), QStringLiteral("Ctrl+Alt+K")}}});
      }
      // Kept in the order asked, such as "CTRL+ALT+SHIFT+l,F12", and recorded before the refusal
      // is decided, so a refused request shows up here too.
      preferred_ = preferred.join(QLatin1Char(','));
      if (refuse_) {
        Respond(message, bus, options, 1, {});
      } else {
        Respond(message, bus, options, 0,
                {{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}});
      }
    } else if (call == QLatin1String("org.freedesktop.portal.Session.Close")) {
      // Closing an older session after a new one was created must not forget the new one.
      if (message.path() == session_) session_.clear();
      bus.send(message.createReply());
    } else if (call == QLatin1String("org.qinghe.FakePortal.Activate")) {
      QDBusMessage activated =
          QDBusMessage::createSignal(kPath, kShortcuts, QStringLiteral("Activated"));
      // An object path cannot be empty, so without a session the desktop path stands in. The id is
      // not checked against the bound ones: a refused or unregistered shortcut is still signalled,
      // and ignoring it is left to the client under test.
      activated << QVariant::fromValue(QDBusObjectPath(session_.isEmpty() ? kPath : session_))
                << args.value(0).toString()
                << static_cast<qulonglong>(QDateTime::currentMSecsSinceEpoch()) << QVariantMap();
      // The signal goes out before the reply, so a caller that has its answer knows the signal was
      // sent ahead of it.
      bus.send(activated);
      bus.send(message.createReply(!session_.isEmpty()));
    } else if (call == QLatin1String("org.qinghe.FakePortal.Registered")) {
      bus.send(message.createReply(registered_));
    } else if (call == QLatin1String("org.qinghe.FakePortal.Preferred")) {
      bus.send(message.createReply(preferred_));
    } else {
      bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                        call));
    }
    return true;
  }

 private:
  // Makes a unique bus name usable as a path element: ":1.42" becomes "1_42".
  static QString Sender(const QDBusMessage& message) {
    QString sender = message.service().mid(1);
    return sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  }

  // The method's reply names the Request; the Response follows on it.
  static void Respond(const QDBusMessage& message, const QDBusConnection& bus,
                      const QVariantMap& options, uint response, const QVariantMap& results) {
    // Built from the caller's name and its handle_token alone, so a client can work out the path
    // and listen on it before calling.
    const QString request = kPath + QStringLiteral("/request/") + Sender(message) +
                            QLatin1Char('/') +
                            options.value(QStringLiteral("handle_token")).toString();
    bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
    QDBusMessage answer = QDBusMessage::createSignal(
        request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    answer << response << results;
    bus.send(answer);
  }

  bool refuse_;
  bool registry_;
  bool none_;
  QString session_;
  QString registered_;
  QString preferred_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Needed before the shortcuts can be marshalled; the list is a type of its own beside its
  // element.
  qDBusRegisterMetaType<Shortcut>();
  qDBusRegisterMetaType<QList<Shortcut>>();
  const QStringList args = app.arguments();
  // "bind" is not looked for: it is what happens when "refuse" is absent.
  FakePortal portal(args.contains(QStringLiteral("refuse")),
                    args.contains(QStringLiteral("registry")),
                    args.contains(QStringLiteral("none")));
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The object goes on the bus before the name is taken, so a test that waits for the name finds
  // the portal ready to answer. SubPath brings in calls on session paths, such as Close.
  if (!bus.registerVirtualObject(kPath, &portal, QDBusConnection::SubPath) ||
      !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
    std::fprintf(stderr, "fake_portal: cannot take the portal's name on the session bus\n");
    return 1;
  }
  return QCoreApplication::exec();
}
