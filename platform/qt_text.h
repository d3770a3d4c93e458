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

}  // namespace zm
