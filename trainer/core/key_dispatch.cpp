// Every key released in the main window while it previews keys comes here as a Windows
// virtual-key code; this is the one place where a typed answer is judged.

#include "common/cp936_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::FormKeyUp(std::int32_t key) {
  ++KeyCount;
  // The show/hide hot key belongs to the window, not to the drill.
  if (key == HotKey) return;
  // A colon begins a typed command, which is never judged as an answer.
  if (!view.EditInput.empty() && view.EditInput.front() == ':') {
    if (key == vk::Enter) RunCommand(view.EditInput);
    if (key != vk::Esc) return;
  }
  if (host_.MemoHelpHasFocus() || view.PanelSelectLibsVisible) return;
  if (view.PanelTestResultVisible && key != vk::Enter && key != vk::Esc && key != vk::F1 && key != vk::F2) return;

  switch (key) {
    case vk::Enter:
      view.PanelMainVisible = true;
      StartTest();
      break;
    case vk::Esc:
      view.PanelMainVisible = true;
      // Esc leaves the result panel even where it does not return to training.
      view.PanelTestResultVisible = false;
      if (view.PanelTestVisible || host_.EditLookupHasFocus()) StartTraining();
      break;
    case vk::F1:
    case vk::F2:
      ResultPanelPageKey(key == vk::F1 ? 0 : 1);
      return;
    case vk::F3:
      ToggleKeyTable(1);
      break;
    case vk::F4:
      ToggleKeyTable(2);
      break;
    case vk::F5:
      CycleWindowLayout();
      break;
    default:
      if (host_.EditLookupHasFocus()) return;
      JudgeTypedKey(key);
      break;
  }
  if (key == vk::Space) view.EditInput.clear();
  IdleTicks = 0;
  ShowAccuracy();
  host_.FocusInput();
}

void Trainer::JudgeTypedKey(std::int32_t key) {
  if (!PassRunning()) return;
  // The key is released after its letter reached the box: the input is complete as it stands.
  const std::size_t typed = TrimBlanks(view.EditInput).size();
  const std::size_t expected = TrimBlanks(view.PanelMCaption).size();
  bool right = false;
  // Roots are judged once as many letters are typed as their code list has; Space confirms a
  // short code; four letters are a full code.
  if ((LibNo < 20 && typed == expected) || (key == vk::Space && typed >= 1 && typed <= 3) || typed == 4) {
    right = CheckAnswer();
  }
  if ((key == vk::Space && !right) || key == vk::KeypadPoint) ShowHint(key);
}

}  // namespace zm::trainer
