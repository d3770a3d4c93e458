#pragma once
// How a word's code is made of its characters' codes, for the hint of a word: two characters
// give two letters each, three give one, two and one, four or more the first letter of the
// first four. "格 fr ＋ 式 hb → frhb".

#include <string>
#include <string_view>

#include "common/code_table.h"

namespace zm::trainer {

// The word's four-letter code taken apart by its characters (code page 936), letters in
// capitals or small letters; empty for a single character, a word without a four-letter code,
// or one whose code the characters' own codes do not bear out.
std::string WordCodeHint(std::string_view word, const CodeTable& table, bool capitals);

}  // namespace zm::trainer
