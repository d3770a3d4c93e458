// The typing window, made the first time the learner opens it (F6, ":TYPING"), so that the
// trainer's start pays nothing for it; its runs go to the learner's progress store.

#include "trainer/ui/form_main.h"
#include "trainer/ui/progress_typing_runs.h"
#include "typing/ui/typing_window.h"

namespace zm::trainer {

void TFormMain::ShowTypingWindow() {
  if (!typingWindow_) {
    typingRuns_ = std::make_unique<ProgressTypingRuns>(progress_, [this] { SaveAnswers(); });
    typingWindow_ =
        std::make_unique<typing::TypingWindow>(dataFolder_, *typingRuns_, &Decomposition());
  }
  typingWindow_->Open();
}

}  // namespace zm::trainer
