#pragma once
// The characters of a UTF-8 text, each as the bytes it takes.

#include <string_view>
#include <vector>

namespace zm::progress {

// A byte that cannot start a character is taken as a character of its own.
std::vector<std::string_view> Utf8Characters(std::string_view text);

}  // namespace zm::progress
