#include "platform/global_hot_keys_xcb.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QCoreApplication>
#include <array>
#include <cstdlib>
#include <memory>

#include "platform/xcb_reply.h"

namespace zm {
namespace {

using Keysym = std::uint32_t;

constexpr Keysym kNoKeysym = 0;
constexpr Keysym kNumLockKeysym = 0xff7f;

struct VirtualKeysym {
  int virtualKey;
  Keysym keysym;
};

// X keysyms of the virtual keys that do not follow from a range.
constexpr std::array kKeysyms{
    VirtualKeysym{vk::kBack, 0xff08},
    VirtualKeysym{vk::kTab, 0xff09},
    VirtualKeysym{12, 0xff0b},
    VirtualKeysym{vk::kReturn, 0xff0d},
    VirtualKeysym{vk::kPause, 0xff13},
    VirtualKeysym{vk::kCapital, 0xffe5},
    VirtualKeysym{vk::kEscape, 0xff1b},
    VirtualKeysym{vk::kSpace, 0x20},
    VirtualKeysym{vk::kPrior, 0xff55},
    VirtualKeysym{vk::kNext, 0xff56},
    VirtualKeysym{vk::kEnd, 0xff57},
    VirtualKeysym{vk::kHome, 0xff50},
    VirtualKeysym{vk::kLeft, 0xff51},
    VirtualKeysym{vk::kUp, 0xff52},
    VirtualKeysym{vk::kRight, 0xff53},
    VirtualKeysym{vk::kDown, 0xff54},
    VirtualKeysym{vk::kSnapshot, 0xff61},
    VirtualKeysym{vk::kInsert, 0xff63},
    VirtualKeysym{vk::kDelete, 0xffff},
    VirtualKeysym{93, 0xff67},
    VirtualKeysym{vk::kMultiply, 0xffaa},
    VirtualKeysym{vk::kAdd, 0xffab},
    VirtualKeysym{vk::kSubtract, 0xffad},
    VirtualKeysym{vk::kDecimal, 0xffae},
    VirtualKeysym{vk::kDivide, 0xffaf},
    VirtualKeysym{vk::kNumLock, kNumLockKeysym},
    VirtualKeysym{vk::kScroll, 0xff14},
    VirtualKeysym{vk::kOem1, ';'},
    VirtualKeysym{vk::kOemPlus, '='},
    VirtualKeysym{vk::kOemComma, ','},
    VirtualKeysym{vk::kOemMinus, '-'},
    VirtualKeysym{vk::kOemPeriod, '.'},
    VirtualKeysym{vk::kOem2, '/'},
    VirtualKeysym{vk::kOem3, '`'},
    VirtualKeysym{vk::kOem4, '['},
    VirtualKeysym{vk::kOem5, '\\'},
    VirtualKeysym{vk::kOem6, ']'},
    VirtualKeysym{vk::kOem7, '\''},
};

Keysym KeysymOfVirtualKey(int virtualKey) {
  if (virtualKey >= vk::kA && virtualKey < vk::kA + 26)
    return static_cast<Keysym>('a' + virtualKey - vk::kA);
  if (virtualKey >= vk::k0 && virtualKey < vk::k0 + 10)
    return static_cast<Keysym>('0' + virtualKey - vk::k0);
  if (virtualKey >= vk::kNumpad0 && virtualKey < vk::kNumpad0 + 10) {
    return static_cast<Keysym>(0xffb0 + virtualKey - vk::kNumpad0);
  }
  if (virtualKey >= vk::kF1 && virtualKey < vk::kF1 + 24)
    return static_cast<Keysym>(0xffbe + virtualKey - vk::kF1);
  for (const VirtualKeysym& k : kKeysyms) {
    if (k.virtualKey == virtualKey) return k.keysym;
  }
  return kNoKeysym;
}

struct KeySymbolsDeleter {
  void operator()(xcb_key_symbols_t* p) const { xcb_key_symbols_free(p); }
};
using KeySymbols = std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter>;

std::vector<std::uint8_t> KeycodesOf(xcb_connection_t* connection, Keysym keysym) {
  std::vector<std::uint8_t> out;
  if (keysym == kNoKeysym) return out;
  const KeySymbols symbols(xcb_key_symbols_alloc(connection));
  const XcbReply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols.get(), keysym));
  for (const xcb_keycode_t* c = codes.get(); c && *c != XCB_NO_SYMBOL; ++c) out.push_back(*c);
  return out;
}

// The modifier bit that Num Lock sets on this server (usually Mod2).
std::uint16_t FindNumLockMask(xcb_connection_t* connection) {
  const std::vector<std::uint8_t> numLock = KeycodesOf(connection, kNumLockKeysym);
  const XcbReply<xcb_get_modifier_mapping_reply_t> mapping(
      xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
  if (!mapping || numLock.empty()) return XCB_MOD_MASK_2;
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping.get());
  const int perModifier = mapping->keycodes_per_modifier;
  for (int modifier = 0; modifier < 8; ++modifier) {
    for (int i = 0; i < perModifier; ++i) {
      const xcb_keycode_t code = codes[modifier * perModifier + i];
      for (const std::uint8_t n : numLock) {
        if (code == n) return static_cast<std::uint16_t>(1u << modifier);
      }
    }
  }
  return XCB_MOD_MASK_2;
}

std::uint16_t XModifiersOf(std::uint16_t hotKeyModifiers) {
  std::uint16_t mask = 0;
  if (hotKeyModifiers & kHotKeyShift) mask |= XCB_MOD_MASK_SHIFT;
  if (hotKeyModifiers & kHotKeyCtrl) mask |= XCB_MOD_MASK_CONTROL;
  if (hotKeyModifiers & kHotKeyAlt) mask |= XCB_MOD_MASK_1;
  return mask;
}

std::vector<xcb_window_t> RootWindows(xcb_connection_t* connection) {
  std::vector<xcb_window_t> roots;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
       xcb_screen_next(&it)) {
    roots.push_back(it.data->root);
  }
  return roots;
}

}  // namespace

XcbGlobalHotKeys::XcbGlobalHotKeys(xcb_connection_t* connection)
    : connection_(connection), numLockMask_(FindNumLockMask(connection)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

XcbGlobalHotKeys::~XcbGlobalHotKeys() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  for (const auto& [id, grab] : grabs_) UngrabAll(grab);
  xcb_flush(connection_);
}

std::vector<std::uint16_t> XcbGlobalHotKeys::LockCombinations() const {
  return {0, XCB_MOD_MASK_LOCK, numLockMask_,
          static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLockMask_)};
}

bool XcbGlobalHotKeys::GrabAll(const Grab& grab) {
  std::vector<xcb_void_cookie_t> cookies;
  for (const xcb_window_t root : RootWindows(connection_)) {
    for (const std::uint8_t code : grab.keycodes) {
      for (const std::uint16_t locks : LockCombinations()) {
        cookies.push_back(xcb_grab_key_checked(connection_, 0, root, grab.modifierMask | locks,
                                               code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
      }
    }
  }
  bool ok = !cookies.empty();
  for (const xcb_void_cookie_t cookie : cookies) {
    // Every cookie is checked, so no error is left to surface later in Qt's own event loop.
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
    if (error) ok = false;
  }
  if (!ok) UngrabAll(grab);
  return ok;
}

void XcbGlobalHotKeys::UngrabAll(const Grab& grab) {
  for (const xcb_window_t root : RootWindows(connection_)) {
    for (const std::uint8_t code : grab.keycodes) {
      for (const std::uint16_t locks : LockCombinations()) {
        xcb_ungrab_key(connection_, code, root, grab.modifierMask | locks);
      }
    }
  }
}

bool XcbGlobalHotKeys::Register(int id, HotKey key) {
  Unregister(id);
  Grab grab{KeycodesOf(connection_, KeysymOfVirtualKey(key.virtualKey)),
            XModifiersOf(key.modifiers)};
  if (grab.keycodes.empty() || !GrabAll(grab)) {
    xcb_flush(connection_);
    return false;
  }
  grabs_.emplace(id, std::move(grab));
  return true;
}

void XcbGlobalHotKeys::Unregister(int id) {
  const auto it = grabs_.find(id);
  if (it == grabs_.end()) return;
  const Grab grab = std::move(it->second);
  grabs_.erase(it);
  // Another id may hold the very same key; its grab must survive this one's removal.
  for (const auto& [otherId, other] : grabs_) {
    if (other.keycodes == grab.keycodes && other.modifierMask == grab.modifierMask) return;
  }
  UngrabAll(grab);
  xcb_flush(connection_);
}

bool XcbGlobalHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
  const auto* press = static_cast<const xcb_key_press_event_t*>(message);
  const std::uint16_t held =
      press->state & (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
  // Ids first, signals after: a receiver may register or unregister keys.
  std::vector<int> pressed;
  for (const auto& [id, grab] : grabs_) {
    if (held != grab.modifierMask) continue;
    for (const std::uint8_t code : grab.keycodes) {
      if (code == press->detail) {
        pressed.push_back(id);
        break;
      }
    }
  }
  for (const int id : pressed) emit Pressed(id);
  return !pressed.empty();
}

}  // namespace zm
