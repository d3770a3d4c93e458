// The main window keeps the learner's progress store: the core hands it every judged answer
// and says when the document is saved, which is when the answers are written. The progress
// page reads it.

#include "common/cp936_text.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_progress.h"

namespace zm::trainer {

void TFormMain::OpenProgressStore(const std::filesystem::path& document) {
  const std::string problem = progress_.Open(progress::StorePathBeside(document));
  if (!problem.empty()) ShowMessageBox(Utf8ToCp936(problem), MessageButtons::Ok);
}

void TFormMain::AnswerJudged(const progress::Answer& answer) { progress_.Record(answer); }

void TFormMain::SaveAnswers() {
  progress_.Save();
  const std::string problem = progress_.TakeMessage();
  if (!problem.empty()) ShowMessageBox(Utf8ToCp936(problem), MessageButtons::Ok);
}

void TFormMain::ShowProgressPage() {
  // The page shows this session's answers too: opening it saves as the clock does.
  core_->StoreSettings();
  core_->SaveUserDocument();
  if (!progressPage_) {
    progressPage_ = std::make_unique<TFormProgress>(progress_, *decomposition_, *codes_,
                                                    [this] { return clock_.Now().date; });
  }
  progressPage_->Refresh();
  progressPage_->show();
  progressPage_->raise();
  progressPage_->activateWindow();
}

}  // namespace zm::trainer
