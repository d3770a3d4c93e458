// Tail training: every pass drills the slowest items, shuffled, for a number of rounds; the
// last round hands over to the unit test.

#include "trainer/core/document_attributes.h"
#include "trainer/core/exam_pane.h"
#include "trainer/core/item_panel.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

// The pass list beside the item panel, when it is shown: each item with its time.
void FillPassList(MainView& view, const DrillPass& pass) {
  view.ListBox1Visible = pass.ListShown();
  view.ListBox1.clear();
  view.ListBox1Selected = -1;
  if (!pass.ListShown()) return;
  const ItemTable& items = pass.Items();
  for (std::int32_t m = 0; m < items.PassLength(); ++m) {
    view.ListBox1.push_back(DecimalText(items.ItemTimes(items.ItemAt(m))) +
                            pass.ItemAt(m).attribute("c").value());
  }
}

}  // namespace

bool Trainer::PreparePass() {
  if (pass_.Items().ItemCount() <= 0) {
    // An empty library has nothing to answer.
    pass_.Rewind();
    records_.PresentItem({});
    ClearItemPanel(view);
    return false;
  }
  speed_.StartPass();
  view.LabelAverageSpeed = "0/" + DecimalText(figures_.RecordSpeed());
  const bool unitTest = pass_.Testing() && records_.UnitNo() >= 0;
  std::int32_t length = pass_.Items().TailTrainItemsCount();
  if (unitTest) {
    view.LabelStatusName = Texts().StatusTest;
    view.PanelTestInfoVisible = true;
    length = exam_.BeginPass(pass_.Items().TailTestItemsCount());
  }
  // A retest presents its failed items in index order.
  pass_.Order(length, !exam_.RetestPending(), random_);
  if (unitTest)
    LayOutTestText(view, exam_, pass_, records_.UnitNo(), random_, clock_.MonotonicMs());
  FillPassList(view, pass_);
  return true;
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
  if (!PreparePass()) return;
  if (records_.UnitNo() < 200) {
    view.PanelRulesVisible = false;
    view.RichEditExampleVisible = false;
  } else {
    view.PanelTextTop = 257;
    view.PanelRulesVisible = true;
    view.MemoRules = unitHelp_.HelpOf(view.LabelLibName);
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

}  // namespace zm::trainer
