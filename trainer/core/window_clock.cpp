// The main window's clock, its layouts and quitting, as far as they touch the trainer's state.

#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::TimerClockTimer() {
  const LocalNow now = clock_.Now();
  view.LabelClock = now.date + " " + ClockText(now.msOfDay);
  if (pass_.Testing() && !exam_.Finished() && !view.PanelTestResultVisible) {
    view.LabelTestTime = ClockText(clock_.MonotonicMs() - exam_.StartMs());
  }
  if (changes_.Tick()) {
    StoreSettings();
    SaveUserDocument();
  }
}

void Trainer::CycleWindowLayout() {
  settings_.CycleWindowLayout();
  host_.ArrangeWindow();
  changes_.Mark();
}

bool Trainer::SpeedButtonQuitClick(Ending ending) {
  StoreSettings();
  // A failed save here gets the quitting message below, not the one of the automatic saves.
  changes_.TellFailureElsewhere();
  SaveUserDocument();
  if (!documentUsable_ || !changes_.Any()) return true;
  host_.ShowMessageBox(ending == Ending::MayStay ? Texts().QuitSaveFailed : Texts().EndSaveFailed,
                       MessageButtons::Ok);
  return false;
}

}  // namespace zm::trainer
