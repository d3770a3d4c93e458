#pragma once
// The learner's choices kept in the store: the times a root's confidence is measured by and the
// size of the day's review pass.

#include <cstdint>

#include "progress/root_confidence.h"
#include "progress/sqlite_handle.h"

namespace zm::progress {

inline constexpr std::int64_t kDefaultReviewSize = 50;

ConfidenceTimes ReadConfidenceTimes(Database& db);
void WriteConfidenceTimes(Database& db, ConfidenceTimes times);
std::int64_t ReadReviewSize(Database& db);
void WriteReviewSize(Database& db, std::int64_t items);

}  // namespace zm::progress
