// The main window's clock, its layouts and quitting, as far as they touch the trainer's state.

#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::TimerClockTimer() {
  const LocalNow now = clock_.Now();
  view.LabelClock = now.date + " " + ClockText(now.msOfDay);
  if (!view.PanelTestResultVisible) view.LabelTestTime = ClockText(clock_.MonotonicMs() - TestStartMs);
  ++IdleTicks;
  // Many changes are saved at once; a few after five minutes without a key.
  if (ChangeCount >= 500 || (ChangeCount >= 10 && IdleTicks > 600)) {
    IdleTicks = 0;
    StoreSettings();
    SaveUserDocument();
  }
}

void Trainer::ApplyWindowLayout() {
  host_.ArrangeWindow();
  ++ChangeCount;
}

void Trainer::SpeedButtonQuitClick() {
  StoreSettings();
  SaveUserDocument();
}

}  // namespace zm::trainer
