#pragma once
// Each item's review schedule: an item's first answer of a day is its review of that day,
// graded by the answer and scheduled by FSRS; later answers of the same day leave the schedule
// as it is, since drilling an item again within minutes is no spaced review. Every
// answer joins the item's recent answers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/answer.h"
#include "progress/sqlite_handle.h"

namespace zm::progress {

// Brings the schedule of the items of `answers` up to date, inside the caller's transaction.
void ScheduleReviews(Database& db, const std::vector<Answer>& answers);

struct DueItem {
  std::string item;
  std::string unit;  // of its last review
  std::string dueDay;
  std::int64_t daysOverdue = 0;  // 0 when due today
};

// Items whose review is due on `today` ("yyyy-MM-dd") or before.
std::int64_t DueCount(Database& db, std::string_view today);
// The same items, most overdue first, at most `limit`.
std::vector<DueItem> DueItems(Database& db, std::string_view today, std::int64_t limit);

}  // namespace zm::progress
