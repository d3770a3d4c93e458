#pragma once
// The item panel as the drill fills it: the item's expected codes, the display case they are
// shown in, and the empty panel of a library with nothing to answer.

#include <string>

#include "trainer/core/learner_settings.h"
#include "trainer/core/main_view.h"

namespace zm::trainer {

// The codes, already in the display case, in the code box, the code panel's caption and the
// memory pane.
void ShowExpectedCodes(MainView& view, std::string codes);
// The display case and the font sizes it goes with, applied to what is on show.
void ApplyDisplayType(MainView& view, const LearnerSettings& settings);
void ClearItemPanel(MainView& view);

}  // namespace zm::trainer
