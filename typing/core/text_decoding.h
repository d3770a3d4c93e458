#pragma once
// Texts to type come from files and the clipboard in UTF-8 or GB18030; the typing core keeps
// them as GB18030 bytes like every other text of the programs.

#include <optional>
#include <string>
#include <string_view>

namespace zm::typing {

// The marker put in place of a character that GB18030 cannot hold: a byte that starts no
// character, so that the text keeps it as one uncoded character.
inline constexpr char kUnheldCharacter = '\xFF';

// GB18030 bytes of a UTF-8 text, every character GB18030 cannot hold (or byte that is no UTF-8)
// left as one kUnheldCharacter.
std::string TypingBytesFromUtf8(std::string_view utf8);

// A file's text: UTF-8 (with or without its byte-order mark) when it is valid UTF-8, else GB18030
// when every byte belongs to a GB18030 character; none when it is neither.
std::optional<std::string> DecodeTextFile(std::string_view bytes);

}  // namespace zm::typing
