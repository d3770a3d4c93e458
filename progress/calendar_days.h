#pragma once
// Calendar days as the store writes them ("yyyy-MM-dd"), counted as whole days.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zm::progress {

// Days since 1970-01-01 of a "yyyy-MM-dd" text (a longer one is read up to its tenth
// character); none for anything else.
std::optional<std::int64_t> DayNumber(std::string_view text);
std::string DayText(std::int64_t dayNumber);

}  // namespace zm::progress
