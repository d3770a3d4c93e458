// The settings panel: the display case, the show/hide hot key, and the size and number of the
// tail-training passes. Confirming applies them and starts a new training pass.

#include <algorithm>

#include "trainer/core/document_attributes.h"
#include "trainer/core/item_panel.h"
#include "trainer/core/tail_rules.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

void CloseSettingsPanel(MainView& view) {
  view.KeyPreview = true;
  view.PanelTextVisible = true;
  view.PanelSetupVisible = false;
  view.PanelMainEnabled = true;
}

void RegisterShowHideHotKeyOrTell(TrainerHost& host, const std::string& conflictMessage) {
  if (!host.RegisterShowHideHotKey()) host.ShowMessageBox(conflictMessage, MessageButtons::Ok);
}

}  // namespace

void Trainer::SpeedButtonSetupClick() {
  view.PanelZmTableVisible = false;
  // Typed keys go to the panel's boxes, and the show/hide key can be typed into its box.
  view.KeyPreview = false;
  CloseResultPanel();
  host_.UnregisterShowHideHotKey();
  view.PanelMainEnabled = false;
  view.RadioGroupDisplayType = settings_.DisplayType();
  // A tail pass takes at least 11 items, or any number of a unit that has fewer.
  const ItemTable& items = pass_.Items();
  const std::int32_t count = items.ItemCount();
  view.TailTrainItemsCountMin = count < 11 ? 1 : 11;
  view.TailTrainItemsCountMax = std::max(count, view.TailTrainItemsCountMin);
  view.CSpinEditTailTrainItemsCount = std::clamp(
      items.TailTrainItemsCount(), view.TailTrainItemsCountMin, view.TailTrainItemsCountMax);
  if (settings_.AutoTailTrainCount())
    pass_.SetRoundsPerCycle(
        AutoTailTrainTimes(figures_, items.TailTrainItemsCount(), records_.UnitNo()));
  view.CSpinEditCSpinEditTailTrainMaxCount = std::clamp(items.TailTrainMaxTimes(), 1, 1000);
  view.PanelSetupVisible = true;
  view.PanelTextVisible = false;
}

void Trainer::SpeedButton3Click() {
  CloseSettingsPanel(view);
  // The pass settings belong to the unit's own record: a test under way is given up first,
  // so that they are written where training reads them.
  LeaveTestRecord();
  settings_.SetDisplayType(view.RadioGroupDisplayType);
  pass_.SetTrainSize(view.CSpinEditTailTrainItemsCount);
  pass_.SetRoundsPerCycle(view.CSpinEditCSpinEditTailTrainMaxCount);
  pass_.RestartCycle();
  // The pass count reaches the record at once; the other settings with the next save.
  SetAttribute(records_.Record(), "TailTrainMaxTimes", pass_.Items().TailTrainMaxTimes());
  changes_.Mark();
  ApplyDisplayType(view, settings_);
  const bool small = settings_.SmallLetters();
  view.EditInputFontSize = small ? 21 : 16;
  view.CodeFaces = small ? CodeFace::Arial : CodeFace::Song;
  host_.FocusInput();
  // A running test is given up: confirming always starts training afresh.
  StartTraining();
  RegisterShowHideHotKeyOrTell(host_, Texts().WindowHotKeyConflict);
}

void Trainer::SpeedButton5Click() {
  CloseSettingsPanel(view);
  host_.FocusInput();
  // A key typed into the hot-key box stays there, and is the one registered and stored.
  RegisterShowHideHotKeyOrTell(host_, Texts().HotKeyConflict);
}

}  // namespace zm::trainer
