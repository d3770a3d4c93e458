/*
 * Cuts a text into consecutive views that together cover every byte; they point into the caller's
 * buffer, which must outlive them.
 */
#include "progress/utf8_characters.h"

namespace zm::progress {

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t end = pos + 1;
    // Stops early at a byte that continues nothing, so E4 B8 41 gives E4 B8, then 41.
    while (end < text.size() && end < pos + length &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      ++end;
    characters.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return characters;
}

}  // namespace zm::progress
