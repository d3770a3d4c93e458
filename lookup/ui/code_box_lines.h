#pragma once
// The code box shows every line it holds whole: no line runs past its right edge or its foot.
// The window widens the box for the longest line; what still does not fit is cut after the
// last whole line, which ends in an ellipsis.

#include <QString>

class QTextEdit;

namespace zm {

// The width the box needs to show each of its lines (or only its first, which is all a one-line
// box shows) on one line, frame included.
int BoxWidthForLongestLine(const QTextEdit& box, bool firstLineOnly);

// Lays the box's text out at its present size and, if a line that holds text would show cut
// or not at all, removes everything from that line on and ends the last whole line with "…".
// Returns whether anything was removed.
bool KeepWholeLines(QTextEdit& box);

// The whole of a cut text, as the box's tooltip shows it: in the box's own faces, so that its
// codes read as clearly there (the tooltips' face draws l and I alike), its lines kept.
QString WholeTextToolTip(const QString& text);

}  // namespace zm
