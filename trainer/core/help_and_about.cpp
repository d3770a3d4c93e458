// The help window and the About box as the main window sees them: it is disabled while either
// is open and comes back when the learner closes it.

#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::SpeedButtonStartHelpClick() {
  view.PanelZmTableVisible = false;
  view.KeyPreview = false;
  view.MainWindowEnabled = false;
  view.PanelMainVisible = false;
  host_.ShowHelpWindow();
}

void Trainer::HelpWindowClosed() {
  view.MainWindowEnabled = true;
  view.KeyPreview = true;
  view.PanelMainVisible = true;
  host_.FocusInput();
}

void Trainer::AboutBoxClosed() {
  view.MainWindowEnabled = true;
  host_.FocusInput();
}

}  // namespace zm::trainer
