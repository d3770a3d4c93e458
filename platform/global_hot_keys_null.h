#pragma once
#include "platform/global_hot_keys.h"

namespace zm {

// Where the window system offers no global keys: a registration of a real key succeeds and
// never fires, so a program behaves as it would with a free key that nobody presses.
class NullGlobalHotKeys final : public GlobalHotKeys {
 public:
  bool Register(int, HotKey key) override { return key.virtualKey != 0; }
  void Unregister(int) override {}
  bool IsSystemWide() const override { return false; }
};

}  // namespace zm
