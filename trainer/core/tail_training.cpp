// Tail training: every pass drills the slowest items, shuffled, for a number of rounds; the
// last round hands over to the unit test.

#include <algorithm>

#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::PreparePass() {
  speed_.StartPass();
  view.LabelAverageSpeed = "0/" + DecimalText(figures_.RecordSpeed());
  const bool unitTest = pass_.Testing() && records_.UnitNo() >= 0;
  const std::int32_t length = unitTest ? PrepareTestPass() : pass_.Items().TailTrainItemsCount();
  // A retest presents its failed items in index order.
  pass_.Order(length, !exam_.RetestPending(), random_);
  if (unitTest) LayOutTestText();
  FillPassList();
}

void Trainer::FillPassList() {
  view.ListBox1Visible = pass_.ListShown();
  view.ListBox1.clear();
  view.ListBox1Selected = -1;
  if (!pass_.ListShown()) return;
  const ItemTable& items = pass_.Items();
  for (std::int32_t m = 0; m < items.PassLength(); ++m) {
    view.ListBox1.push_back(DecimalText(items.ItemTimes(items.ItemAt(m))) +
                            pass_.ItemAt(m).attribute("c").value());
  }
}

void Trainer::StartTraining() {
  view.SpeedButtonTrain = Texts().StatusTest;
  pass_.Begin(PassMode::Training);
  view.PanelTextTop = 200;
  view.LabelPrompt.clear();
  view.PanelPrompt.clear();
  view.RichEditExample.clear();
  // Back from a test of units 10 to 19: training uses the unit's own name and record.
  if (!LeaveTestRecord()) return;
  exam_.CloseReport();
  view.PanelSelectLibsVisible = false;
  view.PanelTestResultVisible = false;
  view.PanelTestInfoVisible = false;
  view.PanelTestVisible = false;
  view.PanelMainEnabled = true;
  view.LabelStatusName = Texts().StatusTraining;
  view.InputPlace = DrillPlace::ItemPanel;
  speed_.StartRun();
  pass_.RenewCycleIfUsedUp();
  if (pass_.Items().ItemCount() <= 0) {
    ShowNoPass();
    return;
  }
  PreparePass();
  if (records_.UnitNo() < 200) {
    view.PanelRulesVisible = false;
    view.RichEditExampleVisible = false;
  } else {
    view.PanelTextTop = 257;
    view.PanelRulesVisible = true;
    view.MemoRules = UnitHelpOf(view.LabelLibName);
    view.RichEditExampleVisible = true;
  }
  pass_.Rewind();
  NextItem();
  speed_.StartThisTime();
  view.LabelThisTime = ClockText(speed_.ThisTimeMs());
  const ItemTable& items = pass_.Items();
  view.LabelRoundCount = DecimalText(items.PassLength() - items.PassPos()) + "/" +
                         DecimalText(items.TailRoundsLeft()) + "/" +
                         DecimalText(items.RoundCount());
  view.LabelPrompt = Texts().TrainingPrompt;
}

void Trainer::SpeedButtonTrainClick() {
  view.PanelZmTableVisible = false;
  CloseResultPanel();
  if (view.SpeedButtonTrain == Texts().StatusTraining) {
    StartTraining();
  } else {
    StartTest();
  }
}

std::int32_t Trainer::DefaultTailTrainCount() const {
  const std::int32_t n = pass_.Items().ItemCount();
  if (records_.UnitNo() >= 200) return 50;
  if (n < 15) return n;
  if (n < 100) return n / 2;
  if (n < 300) return n / 3;
  if (n < 500) return n / 4;
  return 200;
}

std::int32_t Trainer::AutoTailTrainTimes() const {
  const std::int64_t answers = std::int64_t{figures_.RightCount()} + figures_.WrongCount();
  const float accuracy =
      answers > 0 ? static_cast<float>(figures_.RightCount()) / static_cast<float>(answers) : 0.0f;
  const std::int32_t d = pass_.Items().TailTrainItemsCount();
  // A damaged count of -1 must not divide by 0, nor the largest one overflow.
  const auto fewItems =
      static_cast<std::int32_t>(50 / std::max<std::int64_t>(std::int64_t{d} + 1, 1));
  std::int32_t base = 2;
  if (records_.UnitNo() >= 200) {
    base = fewItems + 2;
  } else if (answers == 0) {
    base = fewItems + 3;
  } else if (d > 300) {
    base = 1;
  } else if (d < 10) {
    base = fewItems;
  }
  if (accuracy < 0.3f && accuracy != 0.0f) return base + 2;
  if (accuracy < 0.6f) return base + 1;
  return base;
}

}  // namespace zm::trainer
