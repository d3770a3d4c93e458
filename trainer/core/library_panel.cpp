// The library panel: a page of radio buttons, one per unit, with the unit help beside them.

#include "trainer/core/library_buttons.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"
#include "trainer/core/unit_names.h"

namespace zm::trainer {

void Trainer::OpenLibraryPanel() {
  view.PanelZmTableVisible = false;
  view.KeyPreview = false;
  // A test variant's name leads back to its unit's button.
  if (HasTestVariantMark(view.LabelLibName))
    view.LabelLibName = std::string(WithoutLastCharacter(view.LabelLibName));
  CloseResultPanel();
  view.PanelMainEnabled = false;
  const std::int32_t button = FindLibraryButton(view.LabelLibName);
  if (button >= 0 && button != view.CheckedLibButton) RadioButton0Click(button);
  view.PanelMainVisible = false;
  view.PanelSelectLibsVisible = true;
}

void Trainer::RadioButton0Click(std::int32_t button) {
  const LibraryButton& chosen = LibraryButtons().at(static_cast<std::size_t>(button));
  view.CheckedLibButton = button;
  view.SpeedButtonOk = Texts().StartTrainingButton;
  // The coding-rule units' help is laid out to the pane's edges.
  view.MemoHelpWideBorder = chosen.tag < 10 || chosen.tag > 16;
  view.MemoHelp.clear();
  view.MemoHelp = unitHelp_.HelpOf(chosen.helpKey);
  view.MemoHelpRootFont = chosen.tag == 1 || chosen.tag == 2;
  view.MemoHelpVisible = true;
}

void Trainer::TakeSelectedLibrary() {
  view.KeyPreview = true;
  view.PanelMainVisible = true;
  // The checked button is the panel's choice; none before one is picked.
  const std::int32_t button = view.CheckedLibButton;
  view.LabelLibName =
      button >= 0 ? LibraryButtons().at(static_cast<std::size_t>(button)).caption : std::string();
  // The unit being left is saved with the new unit's name already in the status.
  changes_.Mark();
  StoreSettings();
  SaveUserDocument();
}

void Trainer::SpeedButtonOkClick() {
  TakeSelectedLibrary();
  if (!ApplySelectedLibrary()) host_.ShowPlainMessage(Texts().NoSuchLibrary);
  host_.FocusInput();
}

void Trainer::SpeedButton1Click() {
  TakeSelectedLibrary();
  view.PanelSelectLibsVisible = false;
  view.PanelMainEnabled = true;
  if (!SelectUnitAfresh()) return;
  RefreshStatusLabels();
  StartTest();
  host_.FocusInput();
}

void Trainer::SpeedButton4Click() {
  view.KeyPreview = true;
  view.PanelSelectLibsVisible = false;
  view.PanelMainVisible = true;
  view.PanelMainEnabled = true;
  host_.FocusInput();
  unitHelp_.Save();
}

}  // namespace zm::trainer
