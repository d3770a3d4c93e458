#pragma once
// Keys as both programs think of them: the Windows virtual-key codes of their key handling
// (Enter 13, Esc 27, F9 120, ...) and the 16-bit hot-key value the trainer stores (low byte
// the key, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt). The windows turn Qt's key events into these
// at the widget boundary, so the cores compare plain numbers.

#include <cstdint>

namespace zm {

namespace vk {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;  // Alt
inline constexpr int kPause = 19;
inline constexpr int kCapital = 20;  // Caps Lock
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPrior = 33;  // Page Up
inline constexpr int kNext = 34;   // Page Down
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kSnapshot = 44;  // Print Screen
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int k0 = 48;        // digits 48..57
inline constexpr int kA = 65;        // letters 65..90
inline constexpr int kNumpad0 = 96;  // keypad digits 96..105
inline constexpr int kMultiply = 106;
inline constexpr int kAdd = 107;
inline constexpr int kSubtract = 109;
inline constexpr int kDecimal = 110;  // keypad point
inline constexpr int kDivide = 111;
inline constexpr int kF1 = 112;  // F1..F24 are 112..135
inline constexpr int kF2 = 113;
inline constexpr int kF3 = 114;
inline constexpr int kF4 = 115;
inline constexpr int kF5 = 116;
inline constexpr int kF6 = 117;
inline constexpr int kF7 = 118;
inline constexpr int kF9 = 120;
inline constexpr int kNumLock = 144;
inline constexpr int kScroll = 145;
inline constexpr int kOem1 = 186;       // ; :
inline constexpr int kOemPlus = 187;    // = +
inline constexpr int kOemComma = 188;   // , <
inline constexpr int kOemMinus = 189;   // - _
inline constexpr int kOemPeriod = 190;  // . >
inline constexpr int kOem2 = 191;       // / ?
inline constexpr int kOem3 = 192;       // ` ~
inline constexpr int kOem4 = 219;       // [ {
inline constexpr int kOem5 = 220;       // \ |
inline constexpr int kOem6 = 221;       // ] }
inline constexpr int kOem7 = 222;       // ' "
}  // namespace vk

// The modifier flags of the 16-bit hot-key value.
inline constexpr std::uint16_t kHotKeyShift = 0x2000;
inline constexpr std::uint16_t kHotKeyCtrl = 0x4000;
inline constexpr std::uint16_t kHotKeyAlt = 0x8000;

struct HotKey {
  int virtualKey = 0;           // 0: no key
  std::uint16_t modifiers = 0;  // kHotKeyShift | kHotKeyCtrl | kHotKeyAlt
  friend bool operator==(const HotKey&, const HotKey&) = default;
};

// Splits a stored hot-key value; bits outside the key byte and the three flags are dropped.
constexpr HotKey HotKeyFromValue(int value) {
  return {value & 0xFF,
          static_cast<std::uint16_t>(value & (kHotKeyShift | kHotKeyCtrl | kHotKeyAlt))};
}

constexpr int HotKeyValue(HotKey key) { return (key.virtualKey & 0xFF) | key.modifiers; }

}  // namespace zm
