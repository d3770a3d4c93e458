// The unit test pass: the drill in its test mode, its own size rule, its result recorded, and
// retests of the failed items until a pass has none; and where every pass ends.

#include "trainer/core/document_attributes.h"
#include "trainer/core/exam_history.h"
#include "trainer/core/exam_pane.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::StartTest() {
  // Units 10 to 19 keep their test items under their name followed by an ideographic space.
  if (!EnterTestRecord()) return;
  exam_.CloseReport();
  view.SpeedButtonTrain = Texts().StatusTraining;
  speed_.StartThisTime();
  view.LabelThisTime = ClockText(speed_.ThisTimeMs());
  // The next training starts with a full set of rounds.
  pass_.Begin(PassMode::Test);
  view.InputPlace = DrillPlace::TestPane;
  view.PanelTestResultVisible = false;
  speed_.StartRun();
  if (!PreparePass()) return;
  view.PanelPage = FirstPageCounter(host_.MeasureTestPane(view.RichEditTest, 0));
  pass_.Rewind();
  NextItem();
  view.PanelTestVisible = true;
  view.LabelRoundCount = DecimalText(pass_.Items().PassLength() - pass_.Items().PassPos()) + "/0/0";
  host_.FocusInput();
}

void Trainer::EndPass() {
  const bool cycleEnded = pass_.EndRound();
  if (!pass_.Testing()) {
    // The last round of a training cycle hands over to the unit test.
    if (cycleEnded) {
      StartTest();
    } else {
      StartTraining();
    }
    return;
  }
  const std::int32_t passLength = pass_.Items().PassLength();
  if (exam_.IsFullPass(passLength) && records_.Record()) {
    const pugi::xml_node record = records_.Record();
    const std::int32_t number = TakeTestNumber(record);
    StoreTestResult(record, number,
                    EvaluateTest(speed_.Measures(exam_.StartMs(), passLength), clock_.MonotonicMs(),
                                 number, view.LabelLibName, view.LabelClock));
  }
  if (exam_.EndPass(speed_.ErrorCount())) {
    StartTest();
    return;
  }
  view.EditInput.clear();
  ShowHistoryOf(records_.Record());
}

}  // namespace zm::trainer
