#pragma once
// The learner's days: how many answers, how many right, and the speed of the right answers
// that were timed, in characters per minute (a root counts as one character).

#include <cstdint>
#include <string>
#include <vector>

#include "progress/answer.h"
#include "progress/sqlite_handle.h"

namespace zm::progress {

// Answers that took this long or longer are accepted but not timed, as in the drill.
inline constexpr std::int64_t kUntimedFromMs = 20000;

struct DayFigures {
  std::string day;  // "yyyy-MM-dd"
  std::int64_t answers = 0;
  std::int64_t right = 0;
  std::int64_t timedCharacters = 0;
  std::int64_t timedMs = 0;

  std::int64_t AccuracyPercent() const { return answers > 0 ? right * 100 / answers : 0; }
  std::int64_t CharactersPerMinute() const {
    return timedMs > 0 ? timedCharacters * 60000 / timedMs : 0;
  }
};

// Adds `answers` to their days, inside the caller's transaction.
void CountDays(Database& db, const std::vector<Answer>& answers);
// Every day practised, the earliest first.
std::vector<DayFigures> PractisedDays(Database& db);

}  // namespace zm::progress
