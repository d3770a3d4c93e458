// The lookup box at the bottom left of the main panel: any character or word typed there is
// shown large on the item panel with its code, while the drill waits.

#include "common/cp936_text.h"
#include "trainer/core/item_panel.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::EditLookupEnter() {
  // The answer box goes out of sight; where it stood is where the drill comes back to.
  if (view.InputPlace != DrillPlace::LookupBox) {
    placeBeforeLookup_ = view.InputPlace;
    testPaneBeforeLookup_ = view.PanelTestVisible;
    view.InputPlace = DrillPlace::LookupBox;
  }
  view.KeyPreview = false;
}

void Trainer::EditLookupChange(std::string_view text) {
  view.EditLookup = std::string(text);
  if (focus_ != TextFocus::EditLookup) return;
  EditLookupEnter();
  const std::string_view word = TrimBlanks(text);
  std::optional<std::string_view> code;
  if (codeTable_ != nullptr && !word.empty()) code = codeTable_->CodeOf(word);
  view.PanelTestVisible = false;
  view.PanelMVisible = true;
  view.RichEditC = std::string(word);
  view.RichEditCColour = ItemColour::Normal;
  // A text the table does not hold says so, rather than leaving the panel empty.
  const bool noCode = !word.empty() && (!code || TrimBlanks(*code).empty());
  view.PanelMCaption =
      noCode ? Texts().NoCode : std::string(TrimBlanks(settings_.InDisplayCase(code.value_or(""))));
  view.RichEditM = view.PanelMCaption + Texts().IdeographicSpace;
}

void Trainer::EditLookupExit() {
  view.EditLookup.clear();
  // A panel that took the focus from the box keeps the drill's keys away while it is open.
  if (!view.PanelSelectLibsVisible && !view.PanelSetupVisible && view.MainWindowEnabled)
    view.KeyPreview = true;
  if (view.InputPlace == DrillPlace::LookupBox) {
    view.InputPlace = placeBeforeLookup_;
    view.PanelTestVisible = testPaneBeforeLookup_;
    view.PanelMVisible = false;
    if (PassRunning()) {
      view.RichEditC = records_.Item().attribute("c").value();
      view.RichEditCColour = pass_.Clean() ? ItemColour::Normal : ItemColour::Failed;
      ShowExpectedCodes(view,
                        settings_.InDisplayCase(records_.ExpectedCode(codeTable_, view.RichEditC)));
      // The time spent looking something up is no answering time.
      pass_.RestartTiming(clock_.MonotonicMs());
    } else {
      view.RichEditC.clear();
      view.PanelMCaption.clear();
      view.RichEditM.clear();
    }
  }
  host_.FocusInput();
}

}  // namespace zm::trainer
