#include "trainer/ui/hot_key_box.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "platform/virtual_keys.h"

namespace zm::trainer {

HotKeyBox::HotKeyBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAlignment(Qt::AlignCenter);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void HotKeyBox::SetValue(int value) {
  value_ = value;
  const zm::HotKey key = HotKeyFromValue(value);
  setText(key.virtualKey == 0 ? QString()
                              : QKeySequence(QtFromHotKey(key)).toString(QKeySequence::NativeText));
}

bool HotKeyBox::Acceptable(int value) {
  const zm::HotKey key = HotKeyFromValue(value);
  const int k = key.virtualKey;
  // A modifier or lock key pressed alone is no combination yet.
  if (k == 0 || k == vk::kShift || k == vk::kControl || k == vk::kMenu || k == vk::kCapital ||
      k == vk::kNumLock) {
    return false;
  }
  if (key.modifiers & (kHotKeyCtrl | kHotKeyAlt)) return true;
  return (k >= vk::kF1 && k < vk::kF1 + 24) || k == vk::kInsert || k == vk::kHome ||
         k == vk::kEnd || k == vk::kPrior || k == vk::kNext || k == vk::kPause || k == vk::kScroll;
}

void HotKeyBox::keyPressEvent(QKeyEvent* event) {
  event->accept();
  const int value = HotKeyValue(HotKeyFromQt(event->keyCombination()));
  if (!Acceptable(value) || value == value_) return;
  SetValue(value);
  emit ValueEdited(value);
}

}  // namespace zm::trainer
