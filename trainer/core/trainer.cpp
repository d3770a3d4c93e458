#include "trainer/core/trainer.h"

#include "common/cp936_text.h"
#include "trainer/core/document_error.h"
#include "trainer/core/texts.h"

namespace zm::trainer {

Trainer::Trainer(TrainerHost& host, TrainerClock& clock, RandomSource& random,
                 ProgramFolders folders)
    : host_(host), clock_(clock), random_(random), folders_(std::move(folders)) {
  view.SpeedButtonTrain = Texts().StatusTraining;
  view.SpeedButtonOk = Texts().StartTrainingButton;
  view.SpeedButtonShowHitSpeed = Texts().ShowHitSpeedOn;
  view.LabelRightWrongCount = "0 %";
}

void Trainer::EnterMainWindow() {
  view.LabelStatusName = Texts().StatusTraining;
  host_.ArrangeWindow();
  changes_.Mark();
}

void Trainer::FormCreate() {
  try {
    if (!LoadUserDocument()) host_.ShowMessageBox(Texts().NoSuchLibrary, MessageButtons::Ok);
    RefreshStatusLabels();
    // Nothing the load itself did (the layout, the daily bonus) is a change worth a save.
    changes_.Clear();
  } catch (const DocumentError& e) {
    // The learner may still drill, but nothing is ever written over the file.
    host_.ShowMessageBox(e.what() + ("\n" + Texts().ProgressNotSaved), MessageButtons::Ok);
  }
}

}  // namespace zm::trainer
