// The result panel laid over the main panel: the test history of a unit as a text page with
// the stored reports and a chart page with one point per test.

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/exam_history.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::ShowHistoryOf(pugi::xml_node record) {
  view.PanelMainVisible = false;
  view.PanelTestResultVisible = true;
  records_.ShowHistoryOf(record);
  view.RichEditTestHistory = TestHistoryText(record);
  view.Series1.clear();
  view.Series2.clear();
  view.Series3.clear();
  if (!HasTestHistory(record)) return;

  // The clock saves within two ticks if enough changes wait and no key is pressed meanwhile.
  changes_.SaveSoon();
  const std::vector<SeriesPoint> points = ParseSeries(SeriesText(record));
  for (std::size_t k = 0; k < points.size(); ++k) {
    const double x = 12.0 * static_cast<double>(k);
    view.Series1.push_back({x, points[k].speed});
    view.Series2.push_back({x, points[k].score});
    if (settings_.ShowHitSpeed()) view.Series3.push_back({x, points[k].keySpeedTenths});
  }
}

void Trainer::SpeedButtonStatusClick() {
  view.PanelMainVisible = false;
  // Only units 10 to 19 test into the record named with a trailing ideographic space; every
  // other unit keeps its tests in its own record, so that is the one to show.
  ShowHistoryOf(records_.HistoryRecord(records_.UnitNo(), view.LabelLibName));
}

void Trainer::SpeedButtonShowHitSpeedClick() {
  settings_.SetShowHitSpeed(view.SpeedButtonShowHitSpeed != Texts().ShowHitSpeedOn);
  view.SpeedButtonShowHitSpeed =
      settings_.ShowHitSpeed() ? Texts().ShowHitSpeedOn : Texts().ShowHitSpeedOff;
  // The switch is a setting of the document: it must reach the next save.
  changes_.Mark();
  ShowHistoryOf(records_.ShownHistory());
}

void Trainer::SpeedButton7Click() {
  static const std::string question = Utf8ToCp936("要清除当前单元所有测试记录吗？");
  if (host_.ShowMessageBox(question, MessageButtons::YesNo) != MessageResult::Yes) return;
  // The record on show is the one cleared, whichever record the drill uses meanwhile.
  if (ClearSeries(records_.ShownHistory())) changes_.Mark();
  ShowHistoryOf(records_.ShownHistory());
}

void Trainer::SpeedButton6Click() {
  CloseResultPanel();
  // The report of a finished test closes onto training, not onto the test's empty pane.
  if (exam_.Finished()) {
    StartTraining();
    view.LabelRightWrongCount = DecimalText(figures_.AccuracyPercent()) + " %";
  }
}

void Trainer::CloseResultPanel() {
  view.PanelTestResultVisible = false;
  view.PanelMainVisible = true;
  host_.FocusInput();
}

}  // namespace zm::trainer
