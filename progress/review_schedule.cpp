/*
 * Folds new answers into one row per item and reads back which items are due. Each answer goes
 * through a read, a grade and a whole-row write, so a later answer in the same batch sees what an
 * earlier one left. The due queries compare days as text, which sorts by date because the year
 * comes first and each part has a fixed width.
 */
#include "progress/review_schedule.h"

#include <optional>

#include "progress/calendar_days.h"
#include "progress/fsrs.h"
#include "progress/recent_answers.h"

namespace zm::progress {

void ScheduleReviews(Database& db, const std::vector<Answer>& answers) {
  Statement read = db.Prepare(
      "SELECT stability, difficulty, last_day, due_day, reps, lapses, recent FROM reviews"
      " WHERE item = ?1");
  Statement write = db.Prepare(
      "INSERT OR REPLACE INTO reviews (item, unit, stability, difficulty, last_day, due_day,"
      " reps, lapses, recent) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  for (const Answer& answer : answers) {
    const std::optional<std::int64_t> day = DayNumber(answer.at);
    // An answer without a readable day or an item cannot be scheduled, and it does not reach the
    // item's recent answers either.
    if (!day || answer.item.empty()) continue;
    const fsrs::Grade grade =
        fsrs::GradeOf(answer.right, answer.hinted, answer.ms, answer.typed.size());
    fsrs::MemoryState state;
    std::string lastDay = DayText(*day);
    std::string dueDay;
    // These counts stand for an item with no row yet: its first answer is review 1, and even a
    // wrong one is no lapse.
    std::int64_t reps = 1;
    std::int64_t lapses = 0;
    std::string recent;
    read.Bind(1, answer.item);
    if (read.Step()) {
      state = {read.Real(0), read.Real(1)};
      lastDay = read.Text(2);
      dueDay = read.Text(3);
      reps = read.Integer(4);
      lapses = read.Integer(5);
      recent = read.Text(6);
      const std::optional<std::int64_t> last = DayNumber(lastDay);
      // A review unless the item was reviewed that day already, or later (a clock put back).
      if (last && *last < *day) {
        // Last reviewed on day 100 and answered on day 103, the state moves on by 3 days. On the
        // same day this block is skipped, and the stored state, days and counts are written back
        // unchanged.
        state = fsrs::NextReview(state, static_cast<double>(*day - *last), grade);
        if (grade == fsrs::Grade::Again) ++lapses;
        ++reps;
        lastDay = DayText(*day);
        dueDay = DayText(*day + fsrs::IntervalDays(state.stability));
      }
    } else {
      state = fsrs::FirstReview(grade);
      dueDay = DayText(*day + fsrs::IntervalDays(state.stability));
    }
    // SQLite refuses to bind a statement that is still on a row, so without this the next answer's
    // Bind would throw.
    read.Reset();
    recent = WithRecentAnswer(recent, {answer.ms, answer.right && !answer.hinted});
    write.Bind(1, answer.item).Bind(2, answer.unit).Bind(3, state.stability);
    write.Bind(4, state.difficulty).Bind(5, lastDay).Bind(6, dueDay);
    write.Bind(7, reps).Bind(8, lapses).Bind(9, recent).Step();
    write.Reset();
  }
}

std::int64_t DueCount(Database& db, std::string_view today) {
  Statement count = db.Prepare("SELECT count(*) FROM reviews WHERE due_day <= ?1");
  count.Bind(1, today);
  return count.Step() ? count.Integer(0) : 0;
}

std::vector<DueItem> DueItems(Database& db, std::string_view today, std::int64_t limit) {
  Statement due = db.Prepare(
      "SELECT item, unit, due_day FROM reviews WHERE due_day <= ?1 ORDER BY due_day, item"
      " LIMIT ?2");
  due.Bind(1, today).Bind(2, limit);
  // If `today` cannot be read, the fallbacks only keep the subtraction defined; an unreadable due
  // day counts as 0 days overdue.
  const std::int64_t todayNumber = DayNumber(today).value_or(0);
  std::vector<DueItem> items;
  while (due.Step()) {
    DueItem item{std::string(due.Text(0)), std::string(due.Text(1)), std::string(due.Text(2))};
    item.daysOverdue = todayNumber - DayNumber(item.dueDay).value_or(todayNumber);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace zm::progress
