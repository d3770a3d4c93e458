/*
 * Derives the tail-training defaults from a unit's size and number, and the rounds also from the
 * learner's accuracy.
 */
#include "trainer/core/tail_rules.h"

#include <algorithm>

namespace zm::trainer {

std::int32_t DefaultTailTrainCount(std::int32_t itemCount, std::int32_t unitNo) {
  if (unitNo >= 200) return 50;
  if (itemCount < 15) return itemCount;
  if (itemCount < 100) return itemCount / 2;
  // The share shrinks in steps, so the result can drop as a unit grows: 99 items give 49, 100 give
  // 33.
  if (itemCount < 300) return itemCount / 3;
  if (itemCount < 500) return itemCount / 4;
  return 200;
}

std::int32_t AutoTailTrainTimes(const ProgressFigures& figures, std::int32_t passSize,
                                std::int32_t unitNo) {
  const std::int64_t answers = std::int64_t{figures.RightCount()} + figures.WrongCount();
  const float accuracy =
      answers > 0 ? static_cast<float>(figures.RightCount()) / static_cast<float>(answers) : 0.0f;
  // A damaged count of -1 must not divide by 0, nor the largest one overflow.
  const auto fewItems =
      static_cast<std::int32_t>(50 / std::max<std::int64_t>(std::int64_t{passSize} + 1, 1));
  std::int32_t base = 2;
  if (unitNo >= 200) {
    base = fewItems + 2;
  } else if (answers == 0) {
    base = fewItems + 3;
  } else if (passSize > 300) {
    base = 1;
  } else if (passSize < 10) {
    base = fewItems;
  }
  // Zero accuracy, as before the first answer, skips this +2 and takes the +1 below: an unanswered
  // unit numbered under 200 with a pass of 24 gets 50 / 25 + 3 + 1 = 6 rounds.
  if (accuracy < 0.3f && accuracy != 0.0f) return base + 2;
  if (accuracy < 0.6f) return base + 1;
  return base;
}

}  // namespace zm::trainer
