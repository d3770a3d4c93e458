// The typing window, made the first time the learner opens it (F6, ":TYPING"), so that the
// trainer's start pays nothing for it.

#include "trainer/ui/form_main.h"
#include "typing/ui/typing_window.h"

namespace zm::trainer {

void TFormMain::ShowTypingWindow() {
  if (!typingWindow_) {
    typingWindow_ =
        std::make_unique<typing::TypingWindow>(dataFolder_, learnerFolder_, &Decomposition());
  }
  typingWindow_->Open();
}

}  // namespace zm::trainer
