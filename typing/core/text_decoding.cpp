/*
 * Turns bytes of unknown encoding into the one the typing core works with. DecodeTextFile settles
 * the encoding by strict tests and sends UTF-8 on to TypingBytesFromUtf8, which other callers can
 * also use directly. The conversion tries the whole text at once and walks it sequence by sequence
 * only when that fails.
 */
#include "typing/core/text_decoding.h"

#include "common/cp936_text.h"

namespace zm::typing {
namespace {

// Length of the valid UTF-8 sequence at s[pos], or 0.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = at(pos);
  std::size_t len = 0;
  char32_t cp = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (pos + len > s.size()) return 0;
  // Each continuation byte adds six bits: E4 B8 AD runs through 0x4 and 0x138 to 0x4E2D, which is
  // 中.
  for (std::size_t i = 1; i < len; ++i) {
    if ((at(pos + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (at(pos + i) & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  const bool invalid = (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF;
  return overlong || invalid ? 0 : len;
}

bool IsUtf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t len = Utf8SequenceLength(s, pos);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

bool IsGb18030(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t len = Cp936CharLength(s, pos);
    // A high byte that comes back with length 1 belongs to no longer character, so the text fails;
    // ASCII has length 1 rightly.
    if (len == 1 && static_cast<unsigned char>(s[pos]) >= 0x80) return false;
    pos += len;
  }
  return true;
}

}  // namespace

std::string TypingBytesFromUtf8(std::string_view utf8) {
  if (IsUtf8(utf8)) {
    if (std::optional<std::string> whole = Utf8ToCp936Exact(utf8)) return *whole;
  }
  // Character by character only for the rare text that holds something GB18030 lacks.
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t len = Utf8SequenceLength(utf8, pos);
    if (len == 0) {
      out += kUnheldCharacter;
      // One byte only, so that an ASCII letter after a cut sequence still comes through: E4 41
      // gives the marker, then A.
      ++pos;
      continue;
    }
    const std::optional<std::string> c = Utf8ToCp936Exact(utf8.substr(pos, len));
    out += c ? *c : std::string(1, kUnheldCharacter);
    pos += len;
  }
  return out;
}

std::optional<std::string> DecodeTextFile(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // UTF-8 goes first because its rules are stricter: many UTF-8 texts would also pair up as
  // GB18030.
  if (IsUtf8(bytes)) return TypingBytesFromUtf8(bytes);
  if (IsGb18030(bytes)) return std::string(bytes);
  return std::nullopt;
}

}  // namespace zm::typing
