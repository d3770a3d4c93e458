// The unit help shown on the library panel; the learner's edited copy, or the one shipped.

#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::MemoHelpChange(std::string_view paneText) {
  // Setting the pane's text by the program (picking a unit) is no edit.
  if (focus_ != TextFocus::MemoHelp) return;
  view.MemoHelp = std::string(paneText);
  unitHelp_.SetCurrentText(paneText);
}

void Trainer::ReleaseUnitHelpDocument() {
  if (unitHelp_.Changed()) unitHelp_.Save();
}

}  // namespace zm::trainer
