/*
 * Implements the trainer's clock and random source on the standard library. Wall time supplies
 * dates and time of day, while durations come from a separate steady clock.
 */
#include "trainer/core/trainer_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace zm::trainer {

LocalNow SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Taken from the same reading as the seconds, so both parts describe one instant.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  LocalNow result;
  result.date = date;
  // The largest ordinary value, 23:59:59.999, gives 86399999 and fits 32 bits.
  result.msOfDay = static_cast<std::int32_t>(
      ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
  return result;
}

std::int64_t SystemClock::MonotonicMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int32_t SeededRandom::Below(std::int32_t n) {
  // The distribution needs its lower bound not above its upper one, which n - 1 would break here.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

SeededRandom RandomSeededFromClock() {
  return SeededRandom(static_cast<std::uint32_t>(std::time(nullptr)));
}

}  // namespace zm::trainer
