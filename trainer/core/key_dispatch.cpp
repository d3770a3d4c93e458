// Every key released in the main window while it previews keys comes here as a Windows
// virtual-key code; this is the one place where a typed answer is judged.

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

// F3 and F4 show their key-table picture, switch to it from the other, or hide it.
void ToggleKeyTable(MainView& view, std::int32_t picture) {
  if (!view.PanelZmTableVisible) {
    view.PanelZmTableVisible = true;
    view.ZmTablePicture = picture;
  } else if (view.ZmTablePicture != picture) {
    view.ZmTablePicture = picture;
  } else {
    view.PanelZmTableVisible = false;
  }
}

}  // namespace

void Trainer::FormKeyUp(std::int32_t key) {
  speed_.CountKey();
  // The show/hide hot key belongs to the window, not to the drill.
  if (key == settings_.HotKey()) return;
  // A colon begins a typed command, which is never judged as an answer.
  if (!view.EditInput.empty() && view.EditInput.front() == ':') {
    if (key == vk::kReturn) RunCommand(view.EditInput);
    if (key != vk::kEscape) return;
  }
  if (focus_ == TextFocus::MemoHelp || view.PanelSelectLibsVisible) return;
  if (view.PanelTestResultVisible && key != vk::kReturn && key != vk::kEscape && key != vk::kF1 &&
      key != vk::kF2)
    return;

  switch (key) {
    case vk::kReturn:
      view.PanelMainVisible = true;
      StartTest();
      break;
    case vk::kEscape:
      view.PanelMainVisible = true;
      // Esc leaves the result panel even where it does not return to training.
      view.PanelTestResultVisible = false;
      if (view.PanelTestVisible || focus_ == TextFocus::EditLookup) StartTraining();
      break;
    case vk::kF1:
    case vk::kF2: {
      // The result panel's pages: the key opens the panel on its page, turns to it, or closes
      // the panel from it.
      const std::int32_t page = key == vk::kF1 ? 0 : 1;
      if (!view.PanelTestResultVisible) {
        ShowHistoryOf(records_.HistoryRecord(records_.UnitNo(), view.LabelLibName));
        view.PageControlHistory = page;
      } else if (view.PageControlHistory != page) {
        view.PageControlHistory = page;
      } else {
        SpeedButton6Click();
      }
      return;
    }
    case vk::kF3:
      ToggleKeyTable(view, 1);
      break;
    case vk::kF4:
      ToggleKeyTable(view, 2);
      break;
    case vk::kF5:
      CycleWindowLayout();
      break;
    case vk::kF6:
      host_.ShowTypingWindow();
      break;
    case vk::kF7:
      host_.ShowProgressPage();
      break;
    default:
      if (focus_ == TextFocus::EditLookup) return;
      JudgeTypedKey(key);
      break;
  }
  if (key == vk::kSpace) view.EditInput.clear();
  changes_.KeyReleased();
  view.LabelRightWrongCount = DecimalText(figures_.AccuracyPercent()) + " %";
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
  if ((records_.UnitNo() < 20 && typed == expected) ||
      (key == vk::kSpace && typed >= 1 && typed <= 3) || typed == 4) {
    right = CheckAnswer();
  }
  if ((key == vk::kSpace && !right) || key == vk::kDecimal) ShowHint(key);
}

}  // namespace zm::trainer
