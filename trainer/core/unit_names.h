#pragma once
// Unit names as the unit label holds them (code page 936). Units 10 to 19 keep their test
// items under their name followed by an ideographic space, the test variant.

#include <string_view>

namespace zm::trainer {

// The position of the first ideographic space at or after character `fromChar`, or npos.
std::size_t FindIdeographicSpace(std::string_view name, std::size_t fromChar = 0);

// True when an ideographic space follows the name's first character somewhere.
inline bool HasTestVariantMark(std::string_view name) {
  return FindIdeographicSpace(name, 1) != std::string_view::npos;
}

// The name without its last character.
std::string_view WithoutLastCharacter(std::string_view name);

}  // namespace zm::trainer
