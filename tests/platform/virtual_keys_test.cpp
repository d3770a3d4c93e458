#include "platform/virtual_keys.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

TEST(VirtualKeys, QtKeysBecomeTheDesignsCodes) {
  struct Case {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;
  };
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Escape, Qt::NoModifier, 27},
      {Qt::Key_Space, Qt::NoModifier, 32},
      {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_A, Qt::NoModifier, 65},
      {Qt::Key_L, Qt::ShiftModifier, 76},
      {Qt::Key_Z, Qt::NoModifier, 90},
      {Qt::Key_0, Qt::NoModifier, 48},
      {Qt::Key_9, Qt::NoModifier, 57},
      {Qt::Key_Exclam, Qt::ShiftModifier, 49},  // Shift+1 is still the key 1
      {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
      {Qt::Key_F1, Qt::NoModifier, 112},
      {Qt::Key_F9, Qt::NoModifier, 120},
      {Qt::Key_F12, Qt::NoModifier, 123},
      {Qt::Key_F13, Qt::NoModifier, 124},
      {Qt::Key_F24, Qt::NoModifier, 135},
      // The keypad's point and digits are keys of their own; the main keyboard's are not.
      {Qt::Key_Period, Qt::KeypadModifier, 110},
      {Qt::Key_Period, Qt::NoModifier, 190},
      {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_Plus, Qt::KeypadModifier, 107},
      {Qt::Key_Plus, Qt::ShiftModifier, 187},
      {Qt::Key_Delete, Qt::KeypadModifier, 46},
      {Qt::Key_Semicolon, Qt::NoModifier, 186},
      {Qt::Key_Left, Qt::NoModifier, 37},
      {Qt::Key_Shift, Qt::ShiftModifier, 16},
      {Qt::Key_Launch0, Qt::NoModifier, 0},  // nothing in the design
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qtKey);
    EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.modifiers), c.virtualKey);
  }
}

TEST(VirtualKeys, EveryCodeWithAQtKeyComesBack) {
  int withKey = 0;
  for (int code = 1; code < 256; ++code) {
    const QKeyCombination qt = QtKeyFromVirtualKey(code);
    if (qt.key() == Qt::Key_unknown) continue;
    ++withKey;
    EXPECT_EQ(VirtualKeyFromQt(qt.key(), qt.keyboardModifiers()), code) << code;
  }
  // Letters, digits, F1..F24, keypad and the named keys: the conversion is not a stub.
  EXPECT_GT(withKey, 26 + 10 + 24 + 10 + 20);
  EXPECT_EQ(QtKeyFromVirtualKey(110), QKeyCombination(Qt::KeypadModifier, Qt::Key_Period));
  EXPECT_EQ(QtKeyFromVirtualKey(0).key(), Qt::Key_unknown);
  // The function keys by their own names, not by the table both directions share.
  EXPECT_EQ(QtKeyFromVirtualKey(124).key(), Qt::Key_F13);
  EXPECT_EQ(QtKeyFromVirtualKey(135).key(), Qt::Key_F24);
  EXPECT_EQ(QtKeyFromVirtualKey(136).key(), Qt::Key_unknown);
}

TEST(HotKeyValue, SplitsAndJoinsTheSixteenBitForm) {
  struct Case {
    int value;
    HotKey key;
  };
  const Case cases[] = {
      {120, {120, 0}},  // F9, the trainer's default
      {0x2000 | 76, {76, kHotKeyShift}},
      {0x4000 | 120, {120, kHotKeyCtrl}},  // Ctrl+F9
      {0xE000 | 76, {76, kHotKeyShift | kHotKeyCtrl | kHotKeyAlt}},
      {0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(HotKeyFromValue(c.value), c.key);
    EXPECT_EQ(HotKeyValue(c.key), c.value);
  }
  // Bits that are neither key nor modifier (0x1000 and above 16 bits) are dropped.
  EXPECT_EQ(HotKeyFromValue(0x11000 | 0x4000 | 65), (HotKey{65, kHotKeyCtrl}));
}

TEST(HotKeyValue, ConvertsToAndFromQtCombinations) {
  const HotKey ctrlAltShiftL{76, kHotKeyShift | kHotKeyCtrl | kHotKeyAlt};
  const QKeyCombination qt(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, Qt::Key_L);
  EXPECT_EQ(HotKeyFromQt(qt), ctrlAltShiftL);
  EXPECT_EQ(QtFromHotKey(ctrlAltShiftL), qt);
  EXPECT_EQ(HotKeyValue(HotKeyFromQt(QKeyCombination(Qt::Key_F9))), 120);
  EXPECT_EQ(QtFromHotKey(HotKeyFromValue(0x4000 | 120)),
            QKeyCombination(Qt::ControlModifier, Qt::Key_F9));
  // A keypad key keeps its keypad flag on the way back, and the keypad is no modifier of the value.
  EXPECT_EQ(HotKeyFromQt(QKeyCombination(Qt::KeypadModifier, Qt::Key_Period)), (HotKey{110, 0}));
  EXPECT_EQ(QtFromHotKey(HotKey{110, kHotKeyAlt}),
            QKeyCombination(Qt::KeypadModifier | Qt::AltModifier, Qt::Key_Period));
}

}  // namespace
}  // namespace zm
