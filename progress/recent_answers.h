#pragma once
// An item's latest answers as the store keeps them beside its review schedule: at most
// kRecentAnswers, oldest first, each its time in milliseconds, marked when it was wrong or
// hinted ("812 x2300 950").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zm::progress {

inline constexpr std::size_t kRecentAnswers = 10;

struct RecentAnswer {
  std::int64_t ms = 0;
  bool clean = true;  // right without a hint
};

std::vector<RecentAnswer> ParseRecentAnswers(std::string_view text);
// `text` with `answer` added, the oldest dropped beyond kRecentAnswers.
std::string WithRecentAnswer(std::string_view text, RecentAnswer answer);

}  // namespace zm::progress
