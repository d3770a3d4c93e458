// The portal hot keys against a fake portal on a private session bus (run by
// on_private_bus.sh): a key is bound, maybe to another key than asked, its presses arrive,
// a refused key never fires, and a bus without the portal, or a portal without
// GlobalShortcuts, is told apart; and the backend each kind of session gets.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/global_hot_keys.h"
#include "platform/global_hot_keys_portal.h"

namespace zm {
namespace {

constexpr int kPatienceMs = 60000;
const HotKey kCtrlAltShiftL{76, kHotKeyShift | kHotKeyCtrl | kHotKeyAlt};
const HotKey kF9{120, 0};

QDBusMessage FakeCall(const char* method, const QList<QVariant>& arguments = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.qinghe.FakePortal"),
      QLatin1String(method));
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().call(call);
}

QString FakeText(const char* method) { return FakeCall(method).arguments().value(0).toString(); }

// The fake portal, started in `mode`, ended with the test.
class FakePortal {
 public:
  explicit FakePortal(const QStringList& mode) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(ZM_FAKE_PORTAL), mode);
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    up_ = QTest::qWaitFor(
        [&] { return bus->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop")); },
        kPatienceMs);
  }
  ~FakePortal() {
    process_.kill();
    process_.waitForFinished();
    // The next test starts on a bus without it.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!QTest::qWaitFor(
            [&] {
              return !bus->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
            },
            kPatienceMs))
      qFatal("the fake portal did not leave the bus");
  }
  bool up() const { return up_; }

 private:
  QProcess process_;
  bool up_ = false;
};

// Presses `ids` through the fake, the sentinel 2001 last, and returns the ids that came before
// the sentinel's press did: the bus delivers in order, so once it has come, so has every other.
QList<int> PressedAfterActivating(QSignalSpy& pressed, const QStringList& ids) {
  pressed.clear();
  for (const QString& id : ids) FakeCall("Activate", {id});
  FakeCall("Activate", {QStringLiteral("hotkey-2001")});
  QList<int> before;
  const bool sentinel = QTest::qWaitFor(
      [&] {
        for (const QList<QVariant>& args : pressed) {
          if (args.at(0).toInt() == 2001) return true;
        }
        return false;
      },
      kPatienceMs);
  if (!sentinel) return {-1};
  for (const QList<QVariant>& args : pressed) {
    if (args.at(0).toInt() != 2001) before << args.at(0).toInt();
  }
  return before;
}

class HotKeysPortalTest : public QObject {
  Q_OBJECT

 private slots:
  void aKeyIsBoundAsTheDesktopChoosesAndItsPressesArrive() {
    FakePortal portal({QStringLiteral("bind"), QStringLiteral("registry")});
    QVERIFY(portal.up());
    QVERIFY(PortalGlobalHotKeys::Available(QDBusConnection::sessionBus()));
    PortalGlobalHotKeys keys(QDBusConnection::sessionBus(), QStringLiteral("org.qinghe.codepeek"),
                             QStringLiteral("显示或隐藏"));
    QSignalSpy bound(&keys, &GlobalHotKeys::Bound);
    QSignalSpy pressed(&keys, &GlobalHotKeys::Pressed);
    QVERIFY(keys.Register(2000, kCtrlAltShiftL));
    QVERIFY(keys.Register(2001, HotKey{123, 0}));  // the sentinel, F12
    QVERIFY(QTest::qWaitFor([&] { return bound.count() >= 2; }, kPatienceMs));
    QCOMPARE(keys.BoundTrigger(2000), QStringLiteral("Ctrl+Alt+K"));
    QCOMPARE(FakeText("Preferred"), QStringLiteral("CTRL+ALT+SHIFT+l,F12"));
    QCOMPARE(FakeText("Registered"), QStringLiteral("org.qinghe.codepeek"));

    QCOMPARE(PressedAfterActivating(pressed, {QStringLiteral("hotkey-2000")}), QList<int>{2000});
    keys.Unregister(2000);
    QCOMPARE(PressedAfterActivating(pressed, {QStringLiteral("hotkey-2000")}), QList<int>{});
    // Registering the key again takes the binding the session holds.
    bound.clear();
    QVERIFY(keys.Register(2000, kCtrlAltShiftL));
    QCOMPARE(PressedAfterActivating(pressed, {QStringLiteral("hotkey-2000")}), QList<int>{2000});
    QCOMPARE(bound.count(), 0);

    // Another key needs a session of its own; the old session's presses are no longer ours.
    QVERIFY(keys.Register(2000, kF9));
    QCOMPARE(keys.BoundTrigger(2000), QString());
    QVERIFY(QTest::qWaitFor([&] { return bound.count() >= 2; }, kPatienceMs));
    QCOMPARE(FakeText("Preferred"), QStringLiteral("F9,F12"));
    QCOMPARE(PressedAfterActivating(pressed, {QStringLiteral("hotkey-2000")}), QList<int>{2000});
  }

  void thePreferredTriggerIsWrittenAsDesktopShortcutsAre() {
    QCOMPARE(PortalGlobalHotKeys::PreferredTrigger(kCtrlAltShiftL),
             QStringLiteral("CTRL+ALT+SHIFT+l"));
    QCOMPARE(PortalGlobalHotKeys::PreferredTrigger(kF9), QStringLiteral("F9"));
    QCOMPARE(PortalGlobalHotKeys::PreferredTrigger(HotKey{120, kHotKeyCtrl}),
             QStringLiteral("CTRL+F9"));
  }

  void aRefusedKeyIsToldAndNeverFires() {
    FakePortal portal({QStringLiteral("refuse")});
    QVERIFY(portal.up());
    PortalGlobalHotKeys keys(QDBusConnection::sessionBus(), QStringLiteral("org.qinghe.rootdrill"),
                             QStringLiteral("显示或隐藏"));
    QSignalSpy refused(&keys, &GlobalHotKeys::Refused);
    QSignalSpy bound(&keys, &GlobalHotKeys::Bound);
    QSignalSpy pressed(&keys, &GlobalHotKeys::Pressed);
    QVERIFY(keys.Register(2000, kF9));
    QVERIFY(refused.wait(kPatienceMs));
    QCOMPARE(refused.at(0).at(0).toInt(), 2000);
    QCOMPARE(bound.count(), 0);
    QCOMPARE(keys.BoundTrigger(2000), QString());
    FakeCall("Activate", {QStringLiteral("hotkey-2000")});
    // The portal's signal has come once a call made after it has been answered.
    FakeCall("Registered");
    QCoreApplication::processEvents();
    QCOMPARE(pressed.count(), 0);
  }

  void noPortalAndAPortalWithoutShortcutsAreToldApart() {
    QVERIFY(!PortalGlobalHotKeys::Available(QDBusConnection::sessionBus()));
    FakePortal portal({QStringLiteral("none")});
    QVERIFY(portal.up());
    QVERIFY(!PortalGlobalHotKeys::Available(QDBusConnection::sessionBus()));
  }

  void eachKindOfSessionGetsItsBackend() {
    struct Case {
      const char* platform;
      bool waylandSession;
      bool portal;
      HotKeyBackend backend;
    };
    const Case cases[] = {
        {"xcb", false, false, HotKeyBackend::Xcb},   // X11
        {"xcb", false, true, HotKeyBackend::Xcb},    // X11 with a portal running
        {"xcb", true, true, HotKeyBackend::Portal},  // XWayland
        {"xcb", true, false, HotKeyBackend::Xcb},    // XWayland, no portal: X11 windows only
        {"wayland", true, true, HotKeyBackend::Portal},
        {"wayland", true, false, HotKeyBackend::Null},  // sway: --toggle then
        {"wayland-egl", true, true, HotKeyBackend::Portal},
        {"offscreen", false, true, HotKeyBackend::Null},
    };
    for (const Case& c : cases) {
      QCOMPARE(ChooseHotKeyBackend(QLatin1String(c.platform), c.waylandSession, c.portal),
               c.backend);
    }
  }
};

}  // namespace
}  // namespace zm

QTEST_GUILESS_MAIN(zm::HotKeysPortalTest)
#include "hot_keys_portal_test.moc"
