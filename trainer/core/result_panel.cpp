// The result panel with the test history, laid over the main panel.

#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::SpeedButton6Click() {
  view.PanelTestResultVisible = false;
  view.PanelMainVisible = true;
  host_.FocusInput();
}

}  // namespace zm::trainer
