#pragma once
// Every text of the data files and programs is code page 936. Cores keep it as bytes in
// std::string; these helpers are the one place where it meets Unicode. GB18030 is used for the
// conversion because it is a superset of code page 936 that also maps the user-defined area
// (where root glyphs live) to the Private Use Area.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

// Undecodable bytes become U+FFFD one byte at a time, so a damaged text still shows what it can.
std::u16string Cp936ToUtf16(std::string_view bytes);
// Characters code page 936 cannot hold become '?'.
std::string Utf16ToCp936(std::u16string_view text);

std::string Cp936ToUtf8(std::string_view bytes);
std::string Utf8ToCp936(std::string_view utf8);
// The code page 936 form of a UTF-8 text, or none when any of its characters has none: for a
// key that must be found as it was written, a '?' in its place would be a different key.
std::optional<std::string> Utf8ToCp936Exact(std::string_view utf8);

// Byte length of the character that starts at bytes[pos]: 1 for ASCII, 2 for a double-byte
// character, 4 for a four-byte GB18030 sequence. A lead byte without its trail counts 1, so a
// walk over damaged text always advances.
std::size_t Cp936CharLength(std::string_view bytes, std::size_t pos);

// Number of characters as the walk above counts them.
std::size_t Cp936CharCount(std::string_view bytes);

// Calls fn(std::string_view character) for each character in order.
template <typename Fn>
void ForEachCp936Char(std::string_view bytes, Fn&& fn) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t len = Cp936CharLength(bytes, pos);
    fn(bytes.substr(pos, len));
    pos += len;
  }
}

// The first UTF-16 unit of the text, or 0 for an empty text.
char16_t FirstUtf16Unit(std::string_view bytes);

// Removes leading and trailing bytes up to 0x20 (blanks and control characters).
std::string_view TrimBlanks(std::string_view text);

// Turns the ASCII letters of a code page 936 text to upper or lower case; the bytes of
// double-byte characters stay as they are even where they look like letters.
void SetAsciiCase(std::string& text, bool upper);

}  // namespace zm
