#pragma once
// The widget boundary: the core's code page 936 texts become QStrings here and back.

#include <QString>
#include <string>
#include <string_view>

#include "common/cp936_text.h"

namespace zm::trainer {

inline QString Q(std::string_view cp936) { return QString::fromStdU16String(Cp936ToUtf16(cp936)); }
inline std::string Cp(const QString& text) { return Utf16ToCp936(text.toStdU16String()); }

}  // namespace zm::trainer
