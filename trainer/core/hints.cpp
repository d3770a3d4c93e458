// Asking for help instead of answering: the code panel shows the expected codes for a second,
// and the item counts as failed. The key-table pictures toggle on their function keys.

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::ShowHint(std::int32_t key) {
  if (!PassRunning()) return;
  host_.StartPromptTimer();
  view.PanelMVisible = true;
  // A hint fails the item like a wrong answer, but is no error of the pass.
  if (ItemClean) {
    ++WrongCount;
    SetAttribute(CurrentItem, "w", ++ItemWrong);
    view.RichEditCColour = ItemColour::Failed;
  }
  ItemClean = false;
  if (key == vk::KeypadPoint) {
    view.EditInput.clear();
  } else {
    view.EditInput = std::string(TrimBlanks(view.EditInput));
  }
}

void Trainer::TimerPromptTimer() {
  if (!host_.EditLookupHasFocus()) view.PanelMVisible = false;
  host_.StopPromptTimer();
  view.EditInput = std::string(TrimBlanks(view.EditInput));
}

void Trainer::ToggleKeyTable(std::int32_t picture) {
  if (!view.PanelZmTableVisible) {
    view.PanelZmTableVisible = true;
    view.ZmTablePicture = picture;
  } else if (view.ZmTablePicture != picture) {
    view.ZmTablePicture = picture;
  } else {
    view.PanelZmTableVisible = false;
  }
}

}  // namespace zm::trainer
