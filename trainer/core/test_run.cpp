// The unit test pass: the drill with PassMode 1, its own size rule and retests of the failed
// items. The test pane, the report and the history come with the test history; until then a
// test is drilled on the item panel, and a test without failures hands back to training.

#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"
#include "trainer/core/unit_names.h"

namespace zm::trainer {

void Trainer::StartTest() {
  // Units 10 to 19 keep their test items under their name followed by an ideographic space.
  if (LibNo >= 10 && LibNo <= 19 && FindIdeographicSpace(view.LabelLibName) == std::string::npos) {
    view.LabelLibName += Texts().IdeographicSpace;
    PairedLibRecord = CurrentLibRecord;
    if (!SelectLibraryByName()) return;
    view.RichEditC.clear();
    RefreshStatusLabels();
  }
  view.SpeedButtonTrain = Texts().StatusTraining;
  ThisTime = 0;
  PassMode = 1;
  view.PanelTestResultVisible = false;
  items.PassPos() = 0;
  ShortestWindowMs = 100000;
  WindowMs = 1000000;
  WindowChars = 0;
  KeyCount = 0;
  // The next training starts with a full set of rounds.
  items.TailRoundsLeft() = 0;
  if (items.ItemCount() <= 0) {
    ShowNoPass();
    return;
  }
  PreparePass();
  items.PassPos() = -1;
  NextItem();
  view.LabelRoundCount = DecimalText(items.PassLength() - items.PassPos()) + "/0/0";
}

void Trainer::PrepareTestPass() {
  items.PassLength() = items.TailTestItemsCount();
  if (RetestCount > 0) {
    items.PassLength() = RetestCount;
    RetestPending = true;
  }
  view.LabelStatusName = Texts().StatusTest;
  view.PanelTestInfoVisible = true;
  TestStartMs = clock_.MonotonicMs();
}

std::int32_t Trainer::DefaultTestSize() {
  std::int32_t size = CommandTestCount;
  if (size == -1) {
    const std::int32_t n = items.ItemCount();
    size = n < 50 ? 2 * n : n < 400 ? n : 300;
  }
  items.TailTestItemsCount() = size;
  return size;
}

void Trainer::EndTestPass() {
  // Every failed item is tested again until a pass has none.
  if (ErrorCount > 0) {
    RetestCount = ErrorCount;
    RetestPending = false;
    StartTest();
    return;
  }
  view.EditInput.clear();
  RetestPending = false;
  RetestCount = 0;
  StartTraining();
}

}  // namespace zm::trainer
