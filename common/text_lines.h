#pragma once
#include <cstring>
#include <string_view>

namespace zm {

// Splits a data file's text into lines at CR, LF and CR LF (one break). An empty line between
// two breaks is a line of its own; text after the last break is a line only when not empty.
// The text is taken up to its first NUL. Calls fn(std::string_view line) in order.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  text = text.substr(0, text.find('\0'));
  const char* at = text.data();
  const char* const end = at + text.size();
  // Found with memchr, which looks at many bytes a step: the tables' lines are short and many.
  while (at < end) {
    const char* lf =
        static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    const char* lineEnd = lf != nullptr ? lf : end;
    const char* cr =
        static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(lineEnd - at)));
    if (cr != nullptr) {
      fn(std::string_view(at, static_cast<std::size_t>(cr - at)));
      at = cr + 1 == lf ? lf + 1 : cr + 1;
    } else if (lf != nullptr) {
      fn(std::string_view(at, static_cast<std::size_t>(lf - at)));
      at = lf + 1;
    } else {
      fn(std::string_view(at, static_cast<std::size_t>(end - at)));
      at = end;
    }
  }
}

}  // namespace zm
