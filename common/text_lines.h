#pragma once
#include <string_view>

namespace zm {

// Splits a data file's text into lines at CR, LF and CR LF (one break). An empty line between
// two breaks is a line of its own; text after the last break is a line only when not empty.
// The text is taken up to its first NUL. Calls fn(std::string_view line) in order.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  text = text.substr(0, text.find('\0'));
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    fn(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) fn(text.substr(start));
}

}  // namespace zm
