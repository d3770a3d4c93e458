/*
 * Formats a millisecond count as a wrapped clock time.
 */
#include "trainer/core/time_text.h"

#include <cstdio>

namespace zm::trainer {

std::string ClockText(std::int64_t ms) {
  constexpr std::int64_t kDayMs = 86400000;
  // The second remainder handles negatives: -1000 becomes 86399000, shown as 23:59:59.
  ms = ((ms % kDayMs) + kDayMs) % kDayMs;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(ms / 3600000),
                static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60));
  return text;
}

}  // namespace zm::trainer
