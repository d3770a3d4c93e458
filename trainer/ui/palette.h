#pragma once
// The trainer's colours, named by what wears them, so that a panel and the picture behind it
// cannot drift apart.

#include <QColor>

namespace zm::trainer {

inline const QColor kWindowColour(0x56, 0x84, 0xC9);     // the frame around the panels
inline const QColor kPanelColour(0xE6, 0xE7, 0xE8);      // the panels and their backgrounds
inline const QColor kItemColour(0x00, 0x00, 0xA0);       // the item to type and its examples
inline const QColor kFailedColour(0xFF, 0x00, 0x00);     // an item or test mark answered wrong
inline const QColor kClockColour(0x1E, 0x28, 0xAC);      // the clock, the figures, the test text
inline const QColor kCodePanelColour(0x5F, 0x47, 0xE4);  // behind the code and its roots

}  // namespace zm::trainer
