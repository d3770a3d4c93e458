// The unit test pass: the drill in its test mode, its own size rule, the test text laid out in
// the test pane, and retests of the failed items until a pass has none.

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/exam_history.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

std::string PageText(std::int32_t page, std::int32_t pages) {
  return DecimalText(page) + "/" + DecimalText(pages);
}

// One root of a root item, drawn at random, as its piece of the test text.
std::string RandomRootPiece(std::string_view itemText, RandomSource& random) {
  static const std::string open = Utf8ToCp936("（");
  static const std::string close = Utf8ToCp936("）");
  std::vector<std::string_view> characters;
  bool anyRoot = false;
  ForEachCp936Char(itemText, [&](std::string_view c) {
    characters.push_back(c);
    anyRoot = anyRoot || (c != open && c != close);
  });
  // Only parentheses: there is no root to show, and drawing again would never end.
  if (!anyRoot) return {};
  for (;;) {
    const std::string_view c = characters[static_cast<std::size_t>(
        random.Below(static_cast<std::int32_t>(characters.size())))];
    if (c != open && c != close) return std::string(c);
  }
}

// Lines of the test pane's page, from the pane's height and the font at the caret; 0 when the
// pane cannot show a line.
std::int32_t TestPageLines(const TestPaneLayout& pane) {
  // Lines are 1.29 times the font's height apart.
  const double lineHeight = pane.fontPixelHeight * 1.29;
  if (lineHeight <= 0) return 0;
  return static_cast<std::int32_t>(std::trunc((pane.height - 2 * pane.border) / lineHeight));
}

}  // namespace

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
  if (pass_.Items().ItemCount() <= 0) {
    ShowNoPass();
    return;
  }
  PreparePass();
  const TestPaneLayout pane = host_.MeasureTestPane(view.RichEditTest, 0);
  const std::int32_t pageLines = std::max(TestPageLines(pane), 1);
  view.PanelPage = PageText(pane.caretLine / pageLines + 1, pane.lineCount / pageLines + 1);
  pass_.Rewind();
  NextItem();
  view.PanelTestVisible = true;
  view.LabelRoundCount = DecimalText(pass_.Items().PassLength() - pass_.Items().PassPos()) + "/0/0";
  host_.FocusInput();
}

std::int32_t Trainer::PrepareTestPass() {
  view.LabelStatusName = Texts().StatusTest;
  view.PanelTestInfoVisible = true;
  return exam_.BeginPass(pass_.Items().TailTestItemsCount());
}

void Trainer::LayOutTestText() {
  // Long words are told apart by a wider gap.
  std::string separator =
      records_.UnitNo() == 51 || records_.UnitNo() == 206 ? Texts().IdeographicSpace + " " : " ";
  const std::int32_t passLength = pass_.Items().PassLength();
  std::vector<std::string> pieces;
  pieces.reserve(static_cast<std::size_t>(std::max(passLength, 0)));
  for (std::int32_t l = 0; l < passLength; ++l) {
    const std::string_view text = pass_.ItemAt(l).attribute("c").value();
    pieces.push_back(records_.UnitNo() >= 20 ? std::string(text) : RandomRootPiece(text, random_));
  }
  view.RichEditTestMarks.clear();
  view.RichEditTest = exam_.LayOutText(pieces, std::move(separator), clock_.MonotonicMs());
  view.RichEditTestRootFont = records_.UnitNo() < 20;
  view.RichEditTestTopLine = 0;
  view.PanelTestVisible = true;
  view.LabelTestTime = ClockText(0);
}

std::int32_t Trainer::DefaultTestSize() {
  const std::int32_t size = exam_.SizeFor(pass_.Items().ItemCount());
  pass_.SetTestSize(size);
  return size;
}

void Trainer::MarkTestItem() {
  if (const std::optional<TestMark> mark =
          exam_.MarkAnswer(pass_.Items().PassPos(), !pass_.Clean())) {
    view.RichEditTestMarks.push_back(*mark);
  }
}

void Trainer::ScrollTestPane() {
  if (!pass_.Testing() || !exam_.HasText()) return;
  const TestPaneLayout pane = host_.MeasureTestPane(view.RichEditTest, exam_.CaretPos());
  const std::int32_t pageLines = TestPageLines(pane);
  // A page of one line or none cannot turn: the last line of one page is the first of the next.
  if (pageLines < 2) return;
  if (exam_.TurnsPageAt(pane.caretLine, pageLines)) {
    view.RichEditTestTopLine += pageLines - 1;
    view.PanelPage = PageText(pane.caretLine / pageLines + 2, pane.lineCount / pageLines + 1);
  }
}

void Trainer::EndTestPass() {
  const std::int32_t passLength = pass_.Items().PassLength();
  if (exam_.IsFullPass(passLength)) RecordTestResult(speed_.Measures(exam_.StartMs(), passLength));
  if (exam_.EndPass(speed_.ErrorCount())) {
    StartTest();
    return;
  }
  view.EditInput.clear();
  ShowTestHistory();
}

void Trainer::RecordTestResult(const TestMeasures& measures) {
  if (!records_.Record()) return;
  const std::int32_t number = TakeTestNumber(records_.Record());
  const TestResult result =
      EvaluateTest(measures, clock_.MonotonicMs(), number, view.LabelLibName, view.LabelClock);
  StoreTestResult(records_.Record(), number, result);
}

}  // namespace zm::trainer
