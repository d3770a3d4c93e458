#pragma once
// A judged answer as the progress store keeps it, made from what the drill shows.

#include <cstdint>
#include <string_view>

#include "progress/answer.h"
#include "trainer/core/drill_pass.h"
#include "trainer/core/main_view.h"
#include "trainer/core/trainer_clock.h"

namespace zm::trainer {

// "yyyy-MM-ddTHH:mm:ss.zzz" of a local time.
std::string LocalTimeText(const LocalNow& now);

// The answer `typed` (code page 936, as the answer box holds it) to the item on show, judged
// `right` after `ms`; texts become UTF-8 and codes small letters, whatever the display case.
progress::Answer JudgedAnswer(const MainView& view, const DrillPass& pass, const LocalNow& now,
                              std::string_view typed, bool right, std::int64_t ms);

}  // namespace zm::trainer
