#pragma once
// The widget boundary: the cores speak code page 936, Qt's widgets UTF-16. The cores break
// lines with CR LF; a text box that shows lines wants LF, so each crossing says which it takes.

#include <QString>
#include <string>
#include <string_view>

#include "common/cp936_text.h"

namespace zm {

enum class LineBreaks {
  kKept,      // the text crosses unchanged
  kCrLfAsLf,  // CR LF in the core is LF in the widget, and back
};

inline QString FromCp936(std::string_view bytes, LineBreaks breaks) {
  QString text = QString::fromStdU16String(Cp936ToUtf16(bytes));
  if (breaks == LineBreaks::kCrLfAsLf) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

inline std::string ToCp936(QString text, LineBreaks breaks) {
  if (breaks == LineBreaks::kCrLfAsLf) text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return Utf16ToCp936(text.toStdU16String());
}

// Characters that show nothing and only steer the layout: the zero-width space, non-joiner and
// joiner, the word joiner, the byte-order mark. A word copied from a pane that holds its
// characters together, or a text from a file that opens with a byte-order mark, carries them;
// a lookup box drops them, so that a word is looked up as it shows.
inline QString WithoutInvisibleMarks(QString text) {
  text.removeIf([](QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200B || u == 0x200C || u == 0x200D || u == 0x2060 || u == 0xFEFF;
  });
  return text;
}

}  // namespace zm
