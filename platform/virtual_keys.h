#pragma once
// Qt's keys turned into the virtual-key codes and hot-key values of common/virtual_keys.h, and
// back, at the widget boundary.

#include <QKeyCombination>
#include <Qt>

#include "common/virtual_keys.h"

namespace zm {

// The virtual-key code of a Qt key, or 0 when the design has none for it. `modifiers` matters
// only for Qt::KeypadModifier, which tells the keypad's digits, point and signs from the main
// keyboard's. A shifted symbol (Qt reports "!" for Shift+1) gives the code of its key.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The Qt key (and Qt::KeypadModifier for the keypad) of a virtual-key code; Qt::Key_unknown
// when there is none.
QKeyCombination QtKeyFromVirtualKey(int virtualKey);

// A key combination as typed into a hot-key box, and back (for showing it, e.g. "Ctrl+F9").
HotKey HotKeyFromQt(QKeyCombination combination);
QKeyCombination QtFromHotKey(HotKey key);

}  // namespace zm
