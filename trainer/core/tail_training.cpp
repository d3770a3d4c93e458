// Tail training: every pass drills the slowest items, shuffled, for a number of rounds; the
// last round hands over to the unit test.

#include <algorithm>
#include <numeric>

#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::PreparePass() {
  speed_.StartPass();
  view.LabelAverageSpeed = "0/" + DecimalText(figures_.RecordSpeed());
  const std::int32_t count = items.ItemCount();
  std::int32_t* order = items.PassOrderBegin();
  std::iota(order, order + count, 0);

  if (PassMode == 1 && records_.UnitNo() >= 0) {
    PrepareTestPass();
  } else {
    items.PassLength() = items.TailTrainItemsCount();
  }
  // The sizes come from the document: a damaged one must neither run a pass that never ends
  // nor exhaust memory laying out its test text.
  items.PassLength() = std::clamp(items.PassLength(), 1, LongestPass);
  const std::int32_t passLength = items.PassLength();

  // The slowest first; equal times keep their index order. Only the first `selected`
  // positions are ever presented, so the order of the rest does not matter.
  const std::int32_t selected = std::min(count, passLength);
  if (selected > 0) {
    std::partial_sort(order, order + selected, order + count,
                      [this](std::int32_t a, std::int32_t b) {
                        const std::int32_t ta = items.ItemTimes(a);
                        const std::int32_t tb = items.ItemTimes(b);
                        return ta > tb || (ta == tb && a < b);
                      });
  }
  // A retest presents its failed items in index order. A pass longer than the library draws
  // its swap partners from the whole table.
  if (!exam_.RetestPending()) {
    for (std::int32_t d = 0; d < selected; ++d) {
      const std::int32_t j = (d + random_.Below(passLength - d)) % count;
      std::swap(order[d], order[j]);
    }
  }
  if (PassMode == 1 && records_.UnitNo() >= 0) LayOutTestText();
  FillPassList();
}

void Trainer::FillPassList() {
  view.ListBox1Visible = ShowListFlag;
  view.ListBox1.clear();
  view.ListBox1Selected = -1;
  if (!ShowListFlag) return;
  for (std::int32_t m = 0; m < items.PassLength(); ++m) {
    const std::int32_t item = items.ItemAt(m);
    view.ListBox1.push_back(DecimalText(items.ItemTimes(item)) +
                            itemNodes_[static_cast<std::size_t>(item)].attribute("c").value());
  }
}

void Trainer::StartTraining() {
  view.SpeedButtonTrain = Texts().StatusTest;
  PassMode = 0;
  items.PassPos() = 0;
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
  if (items.TailRoundsLeft() == 0) items.TailRoundsLeft() = items.TailTrainMaxTimes();
  if (items.ItemCount() <= 0) {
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
  items.PassPos() = -1;
  NextItem();
  speed_.StartThisTime();
  view.LabelThisTime = ClockText(speed_.ThisTimeMs());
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
  const std::int32_t n = items.ItemCount();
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
  const std::int32_t d = items.TailTrainItemsCount();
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
