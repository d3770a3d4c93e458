// The main window's clock, its layouts and quitting, as far as they touch the trainer's state.

#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::TimerClockTimer() {
  const LocalNow now = clock_.Now();
  view.LabelClock = now.date + " " + ClockText(now.msOfDay);
  if (PassMode == 1 && !testFinished_ && !view.PanelTestResultVisible) {
    view.LabelTestTime = ClockText(clock_.MonotonicMs() - TestStartMs);
  }
  ++IdleTicks;
  // Many changes are saved at once; a few after five minutes without a key.
  if (ChangeCount >= 500 || (ChangeCount >= 10 && IdleTicks > 600)) {
    IdleTicks = 0;
    StoreSettings();
    SaveUserDocument();
  }
}

void Trainer::CycleWindowLayout() {
  // Counted in 64 bits: a damaged document may hold the largest layout number.
  WindowsLayout = static_cast<std::int32_t>((std::int64_t{WindowsLayout} + 1) % 3);
  ApplyWindowLayout();
}

void Trainer::ApplyWindowLayout() {
  host_.ArrangeWindow();
  ++ChangeCount;
}

bool Trainer::SpeedButtonQuitClick() {
  StoreSettings();
  // A failed save here gets the quitting message below, not the one of the automatic saves.
  saveFailureShown_ = true;
  SaveUserDocument();
  if (!documentUsable_ || ChangeCount <= 0) return true;
  host_.ShowMessageBox(Texts().QuitSaveFailed, MessageButtons::Ok);
  return false;
}

}  // namespace zm::trainer
