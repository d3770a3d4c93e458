#pragma once
// How big a tail-training pass is and how many rounds a cycle has, when the learner has not set
// them: both follow the unit's size and kind, and the rounds follow the learner's accuracy.

#include <cstdint>

#include "trainer/core/progress_figures.h"

namespace zm::trainer {

// The pass size a new record starts with.
std::int32_t DefaultTailTrainCount(std::int32_t itemCount, std::int32_t unitNo);
// The rounds per cycle chosen when they are set automatically.
std::int32_t AutoTailTrainTimes(const ProgressFigures& figures, std::int32_t passSize,
                                std::int32_t unitNo);

}  // namespace zm::trainer
