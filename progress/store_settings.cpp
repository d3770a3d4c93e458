/*
 * Keeps each setting as an integer row found by its name; values are written unchecked, and
 * reading falls back to defaults or clamps what it finds.
 */
#include "progress/store_settings.h"

#include <algorithm>

namespace zm::progress {
namespace {

std::int64_t Read(Database& db, std::string_view name, std::int64_t fallback) {
  Statement read = db.Prepare("SELECT value FROM settings WHERE name = ?1");
  read.Bind(1, name);
  return read.Step() ? read.Integer(0) : fallback;
}

void Write(Database& db, std::string_view name, std::int64_t value) {
  Statement write = db.Prepare("INSERT OR REPLACE INTO settings (name, value) VALUES (?1, ?2)");
  write.Bind(1, name).Bind(2, value).Step();
}

}  // namespace

ConfidenceTimes ReadConfidenceTimes(Database& db) {
  const ConfidenceTimes defaults;
  // A missing row takes its default before the pair is checked, and one bad value discards both: a
  // stored target of 900 with a slow time of 900 gives the two defaults.
  ConfidenceTimes times{Read(db, "target_ms", defaults.targetMs),
                        Read(db, "slow_ms", defaults.slowMs)};
  // A target no faster than the slow time measures nothing.
  if (times.targetMs < 1 || times.slowMs <= times.targetMs) return defaults;
  return times;
}

void WriteConfidenceTimes(Database& db, ConfidenceTimes times) {
  Write(db, "target_ms", times.targetMs);
  Write(db, "slow_ms", times.slowMs);
}

std::int64_t ReadReviewSize(Database& db) {
  // A stored 0 or -5 reads as 1; no upper limit applies.
  return std::max<std::int64_t>(1, Read(db, "review_size", kDefaultReviewSize));
}

void WriteReviewSize(Database& db, std::int64_t items) { Write(db, "review_size", items); }

}  // namespace zm::progress
