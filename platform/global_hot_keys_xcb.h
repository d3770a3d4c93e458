#pragma once
#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/global_hot_keys.h"

struct xcb_connection_t;

namespace zm {

// X11 hot keys: a passive grab of the key on every screen's root window, once for each state
// of Num Lock and Caps Lock, and a native event filter that turns the grabbed presses into
// Pressed(id).
class XcbGlobalHotKeys final : public GlobalHotKeys, public QAbstractNativeEventFilter {
 public:
  explicit XcbGlobalHotKeys(xcb_connection_t* connection);
  ~XcbGlobalHotKeys() override;

  bool Register(int id, HotKey key) override;
  void Unregister(int id) override;
  bool IsSystemWide() const override { return true; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  struct Grab {
    std::vector<std::uint8_t> keycodes;
    std::uint16_t modifierMask = 0;  // X modifier bits that must be held
  };

  // Grabs every keycode of `grab` under every lock combination; undoes what it did and
  // returns false when the server refuses one of them.
  bool GrabAll(const Grab& grab);
  void UngrabAll(const Grab& grab);
  std::vector<std::uint16_t> LockCombinations() const;

  xcb_connection_t* connection_;
  std::uint16_t numLockMask_;
  std::map<int, Grab> grabs_;
};

}  // namespace zm
