#include "platform/virtual_keys.h"

#include <array>

namespace zm {
namespace {

struct KeyPair {
  int qtKey;
  int virtualKey;
};

// Keys whose code does not follow from a range. The first pair of a virtual key is the one
// QtKeyFromVirtualKey gives back.
constexpr std::array kMainKeys{
    KeyPair{Qt::Key_Backspace, vk::kBack},
    KeyPair{Qt::Key_Tab, vk::kTab},
    KeyPair{Qt::Key_Backtab, vk::kTab},
    KeyPair{Qt::Key_Clear, 12},
    KeyPair{Qt::Key_Return, vk::kReturn},
    KeyPair{Qt::Key_Enter, vk::kReturn},
    KeyPair{Qt::Key_Shift, vk::kShift},
    KeyPair{Qt::Key_Control, vk::kControl},
    KeyPair{Qt::Key_Alt, vk::kMenu},
    KeyPair{Qt::Key_Pause, vk::kPause},
    KeyPair{Qt::Key_CapsLock, vk::kCapital},
    KeyPair{Qt::Key_Escape, vk::kEscape},
    KeyPair{Qt::Key_Space, vk::kSpace},
    KeyPair{Qt::Key_PageUp, vk::kPrior},
    KeyPair{Qt::Key_PageDown, vk::kNext},
    KeyPair{Qt::Key_End, vk::kEnd},
    KeyPair{Qt::Key_Home, vk::kHome},
    KeyPair{Qt::Key_Left, vk::kLeft},
    KeyPair{Qt::Key_Up, vk::kUp},
    KeyPair{Qt::Key_Right, vk::kRight},
    KeyPair{Qt::Key_Down, vk::kDown},
    KeyPair{Qt::Key_Print, vk::kSnapshot},
    KeyPair{Qt::Key_Insert, vk::kInsert},
    KeyPair{Qt::Key_Delete, vk::kDelete},
    KeyPair{Qt::Key_Menu, 93},
    KeyPair{Qt::Key_NumLock, vk::kNumLock},
    KeyPair{Qt::Key_ScrollLock, vk::kScroll},
    // Punctuation keys of the main keyboard, unshifted and shifted (US layout).
    KeyPair{Qt::Key_Semicolon, vk::kOem1},
    KeyPair{Qt::Key_Colon, vk::kOem1},
    KeyPair{Qt::Key_Equal, vk::kOemPlus},
    KeyPair{Qt::Key_Plus, vk::kOemPlus},
    KeyPair{Qt::Key_Comma, vk::kOemComma},
    KeyPair{Qt::Key_Less, vk::kOemComma},
    KeyPair{Qt::Key_Minus, vk::kOemMinus},
    KeyPair{Qt::Key_Underscore, vk::kOemMinus},
    KeyPair{Qt::Key_Period, vk::kOemPeriod},
    KeyPair{Qt::Key_Greater, vk::kOemPeriod},
    KeyPair{Qt::Key_Slash, vk::kOem2},
    KeyPair{Qt::Key_Question, vk::kOem2},
    KeyPair{Qt::Key_QuoteLeft, vk::kOem3},
    KeyPair{Qt::Key_AsciiTilde, vk::kOem3},
    KeyPair{Qt::Key_BracketLeft, vk::kOem4},
    KeyPair{Qt::Key_BraceLeft, vk::kOem4},
    KeyPair{Qt::Key_Backslash, vk::kOem5},
    KeyPair{Qt::Key_Bar, vk::kOem5},
    KeyPair{Qt::Key_BracketRight, vk::kOem6},
    KeyPair{Qt::Key_BraceRight, vk::kOem6},
    KeyPair{Qt::Key_Apostrophe, vk::kOem7},
    KeyPair{Qt::Key_QuoteDbl, vk::kOem7},
    // Shifted digits.
    KeyPair{Qt::Key_ParenRight, vk::k0 + 0},
    KeyPair{Qt::Key_Exclam, vk::k0 + 1},
    KeyPair{Qt::Key_At, vk::k0 + 2},
    KeyPair{Qt::Key_NumberSign, vk::k0 + 3},
    KeyPair{Qt::Key_Dollar, vk::k0 + 4},
    KeyPair{Qt::Key_Percent, vk::k0 + 5},
    KeyPair{Qt::Key_AsciiCircum, vk::k0 + 6},
    KeyPair{Qt::Key_Ampersand, vk::k0 + 7},
    KeyPair{Qt::Key_Asterisk, vk::k0 + 8},
    KeyPair{Qt::Key_ParenLeft, vk::k0 + 9},
};

// The keypad's own keys; Qt reports them as the main keyboard's with Qt::KeypadModifier.
constexpr std::array kKeypadKeys{
    KeyPair{Qt::Key_Asterisk, vk::kMultiply}, KeyPair{Qt::Key_Plus, vk::kAdd},
    KeyPair{Qt::Key_Minus, vk::kSubtract},    KeyPair{Qt::Key_Period, vk::kDecimal},
    KeyPair{Qt::Key_Comma, vk::kDecimal},     KeyPair{Qt::Key_Slash, vk::kDivide},
};

constexpr int kFunctionKeys = 24;

}  // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::kNumpad0 + (qtKey - Qt::Key_0);
    for (const KeyPair& p : kKeypadKeys) {
      if (p.qtKey == qtKey) return p.virtualKey;
    }
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vk::kA + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::k0 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
    return vk::kF1 + (qtKey - Qt::Key_F1);
  for (const KeyPair& p : kMainKeys) {
    if (p.qtKey == qtKey) return p.virtualKey;
  }
  return 0;
}

QKeyCombination QtKeyFromVirtualKey(int virtualKey) {
  const auto key = [](int k) { return static_cast<Qt::Key>(k); };
  if (virtualKey >= vk::kA && virtualKey < vk::kA + 26)
    return QKeyCombination(key(Qt::Key_A + virtualKey - vk::kA));
  if (virtualKey >= vk::k0 && virtualKey < vk::k0 + 10)
    return QKeyCombination(key(Qt::Key_0 + virtualKey - vk::k0));
  if (virtualKey >= vk::kNumpad0 && virtualKey < vk::kNumpad0 + 10) {
    return QKeyCombination(Qt::KeypadModifier, key(Qt::Key_0 + virtualKey - vk::kNumpad0));
  }
  if (virtualKey >= vk::kF1 && virtualKey < vk::kF1 + kFunctionKeys) {
    return QKeyCombination(key(Qt::Key_F1 + virtualKey - vk::kF1));
  }
  for (const KeyPair& p : kKeypadKeys) {
    if (p.virtualKey == virtualKey) return QKeyCombination(Qt::KeypadModifier, key(p.qtKey));
  }
  for (const KeyPair& p : kMainKeys) {
    if (p.virtualKey == virtualKey) return QKeyCombination(key(p.qtKey));
  }
  return QKeyCombination(Qt::Key_unknown);
}

HotKey HotKeyFromQt(QKeyCombination combination) {
  const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
  HotKey hot{VirtualKeyFromQt(combination.key(), mods), 0};
  if (mods.testFlag(Qt::ShiftModifier)) hot.modifiers |= kHotKeyShift;
  if (mods.testFlag(Qt::ControlModifier)) hot.modifiers |= kHotKeyCtrl;
  if (mods.testFlag(Qt::AltModifier)) hot.modifiers |= kHotKeyAlt;
  return hot;
}

QKeyCombination QtFromHotKey(HotKey key) {
  const QKeyCombination base = QtKeyFromVirtualKey(key.virtualKey);
  Qt::KeyboardModifiers mods = base.keyboardModifiers();
  if (key.modifiers & kHotKeyShift) mods |= Qt::ShiftModifier;
  if (key.modifiers & kHotKeyCtrl) mods |= Qt::ControlModifier;
  if (key.modifiers & kHotKeyAlt) mods |= Qt::AltModifier;
  return QKeyCombination(mods, base.key());
}

}  // namespace zm
