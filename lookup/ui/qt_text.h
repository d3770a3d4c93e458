#pragma once
// The widget boundary: the cores speak code page 936 with CR LF line breaks, Qt's text boxes
// UTF-16 with LF.

#include <QString>
#include <string>
#include <string_view>

#include "common/cp936_text.h"

namespace zm {

inline QString FromCp936(std::string_view bytes) {
  QString text = QString::fromStdU16String(Cp936ToUtf16(bytes));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

inline std::string ToCp936(QString text) {
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return Utf16ToCp936(text.toStdU16String());
}

}  // namespace zm
