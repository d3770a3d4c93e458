#pragma once
// Characters typed with one key of their own rather than a code: ASCII letters, digits and
// signs, and the Chinese punctuation an input method gives for a sign key. Characters are code
// page 936 (GB18030) bytes.

#include <string_view>

namespace zm::typing {

// Blanks, line breaks, the no-break and the ideographic space: nobody types them along, so they
// are dropped.
bool IsWhitespace(std::string_view character);

// The key that types a one-key character ('a' for "a", ',' for "，"), or 0 for a character that
// needs a code. The signs of GB2312's first row that have no key of their own (℃, ※, →) are
// typed with kSymbolKey, as an input method's symbol key gives them.
char KeyOfCharacter(std::string_view character);
inline constexpr char kSymbolKey = '/';

// The character a sign key types in Chinese mode when the text does not say which of its
// characters is meant ("，" for ','); the key itself for letters and digits.
std::string_view CharacterOfKey(char key);

// Whether `key` types `character` in Chinese mode: '"' types both “ and ”, as an input method
// alternates them.
bool KeyTypes(char key, std::string_view character);

}  // namespace zm::typing
