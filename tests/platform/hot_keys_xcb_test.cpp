// The X11 hot keys against a real X server: run by on_display.sh on a private Xvfb.

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "platform/global_hot_keys.h"

namespace zm {
namespace {

constexpr int kHotKeyId = 2000;
const HotKey kCtrlAltShiftL{76, kHotKeyShift | kHotKeyCtrl | kHotKeyAlt};

void PressKeys(const QString& keys) {
  QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), 0);
}

xcb_keycode_t FirstKeycode(xcb_connection_t* connection, xcb_keysym_t keysym) {
  xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
  const xcb_keycode_t first = codes ? codes[0] : 0;
  std::free(codes);
  xcb_key_symbols_free(symbols);
  return first;
}

// A second hot key, pressed after the keys under test: the X server delivers key presses in
// order, so once its press has come, so has every press before it, however busy the machine.
constexpr int kSentinelId = 2001;
const HotKey kSentinel{123, 0};  // F12

// Counts the Pressed signals for `id` that came before the sentinel's, or -1 when the sentinel
// did not come at all.
int PressesBeforeTheSentinel(QSignalSpy& spy, int id) {
  PressKeys(QStringLiteral("F12"));
  const auto sentinelCame = [&] {
    for (const QList<QVariant>& args : spy) {
      if (args.at(0).toInt() == kSentinelId) return true;
    }
    return false;
  };
  if (!QTest::qWaitFor(sentinelCame, 60000)) return -1;
  int count = 0;
  for (const QList<QVariant>& args : spy) count += args.at(0).toInt() == id ? 1 : 0;
  spy.clear();
  return count;
}

class HotKeysXcbTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
  }

  void firesOnlyWithAllItsModifiersWhateverTheLocks() {
    const std::unique_ptr<GlobalHotKeys> keys =
        GlobalHotKeys::Create(QStringLiteral("org.qinghe.test"), QStringLiteral("test"));
    QVERIFY(keys->IsSystemWide());
    QSignalSpy spy(keys.get(), &GlobalHotKeys::Pressed);
    QVERIFY(keys->Register(kHotKeyId, kCtrlAltShiftL));
    QVERIFY(keys->Register(kSentinelId, kSentinel));

    PressKeys(QStringLiteral("ctrl+alt+shift+l"));
    QCOMPARE(PressesBeforeTheSentinel(spy, kHotKeyId), 1);
    PressKeys(QStringLiteral("ctrl+alt+l"));
    PressKeys(QStringLiteral("l"));
    QCOMPARE(PressesBeforeTheSentinel(spy, kHotKeyId), 0);

    PressKeys(QStringLiteral("Num_Lock"));
    PressKeys(QStringLiteral("ctrl+alt+shift+l"));
    PressKeys(QStringLiteral("Num_Lock"));
    QCOMPARE(PressesBeforeTheSentinel(spy, kHotKeyId), 1);

    keys->Unregister(kHotKeyId);
    PressKeys(QStringLiteral("ctrl+alt+shift+l"));
    QCOMPARE(PressesBeforeTheSentinel(spy, kHotKeyId), 0);
  }

  void aKeyHeldByAnotherProgramCannotBeRegistered() {
    // Another client takes F8 on the root window first.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    const xcb_keycode_t f8 = FirstKeycode(other, 0xffc5);  // keysym F8
    QVERIFY(f8 != 0);
    QVERIFY(!xcb_request_check(
        other,
        xcb_grab_key_checked(other, 0, root, 0, f8, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));

    const std::unique_ptr<GlobalHotKeys> keys =
        GlobalHotKeys::Create(QStringLiteral("org.qinghe.test"), QStringLiteral("test"));
    QVERIFY(!keys->Register(kHotKeyId, HotKey{119, 0}));
    // Once the other program lets go, the key can be had.
    QVERIFY(!xcb_request_check(other, xcb_ungrab_key_checked(other, f8, root, 0)));
    xcb_disconnect(other);
    QVERIFY(keys->Register(kHotKeyId, HotKey{119, 0}));
  }
};

}  // namespace
}  // namespace zm

QTEST_MAIN(zm::HotKeysXcbTest)
#include "hot_keys_xcb_test.moc"
