#include "progress/day_figures.h"

#include "progress/calendar_days.h"
#include "progress/utf8_characters.h"

namespace zm::progress {

void CountDays(Database& db, const std::vector<Answer>& answers) {
  Statement add = db.Prepare(
      "INSERT INTO days (day, answers, right, timed_characters, timed_ms)"
      " VALUES (?1, 1, ?2, ?3, ?4) ON CONFLICT (day) DO UPDATE SET"
      " answers = answers + 1, right = right + ?2, timed_characters = timed_characters + ?3,"
      " timed_ms = timed_ms + ?4");
  for (const Answer& answer : answers) {
    if (!DayNumber(answer.at)) continue;
    const bool timed = answer.right && answer.ms >= 0 && answer.ms < kUntimedFromMs;
    const auto characters = static_cast<std::int64_t>(Utf8Characters(answer.item).size());
    add.Bind(1, std::string_view(answer.at).substr(0, 10));
    add.Bind(2, std::int64_t{answer.right});
    add.Bind(3, timed ? characters : 0).Bind(4, timed ? answer.ms : 0).Step();
    add.Reset();
  }
}

std::vector<DayFigures> PractisedDays(Database& db) {
  Statement days =
      db.Prepare("SELECT day, answers, right, timed_characters, timed_ms FROM days ORDER BY day");
  std::vector<DayFigures> figures;
  while (days.Step()) {
    figures.push_back({std::string(days.Text(0)), days.Integer(1), days.Integer(2), days.Integer(3),
                       days.Integer(4)});
  }
  return figures;
}

}  // namespace zm::progress
