/*
 * Fills the view fields that show an item's codes. Setting, recasing and clearing the codes go
 * through ShowExpectedCodes, which leaves the code box, caption and memory pane with equal text.
 */
#include "trainer/core/item_panel.h"

#include <utility>

namespace zm::trainer {

void ShowExpectedCodes(MainView& view, std::string codes) {
  view.EditM = std::move(codes);
  view.PanelMCaption = view.EditM;
  view.RichEditM = view.EditM;
}

void ApplyDisplayType(MainView& view, const LearnerSettings& settings) {
  const bool small = settings.SmallLetters();
  view.DisplayType = settings.DisplayType();
  view.EditInputFontSize = small ? 20 : 16;
  view.EditInputHeight = small ? 36 : 27;
  view.PanelMFontSize = small ? 21 : 16;
  view.EditInput = settings.InDisplayCase(view.EditInput);
  // Starts from EditM, so an association that a hint added to RichEditM is dropped.
  ShowExpectedCodes(view, settings.InDisplayCase(view.EditM));
}

void ClearItemPanel(MainView& view) {
  view.RichEditC.clear();
  ShowExpectedCodes(view, {});
  view.PanelMVisible = false;
  view.EditInput.clear();
  view.LabelProcess.clear();
  view.ListBox1Visible = false;
}

}  // namespace zm::trainer
