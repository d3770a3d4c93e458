// The unit test pass: the drill with PassMode 1, its own size rule, the test text laid out in
// the test pane, and retests of the failed items until a pass has none.

#include <algorithm>
#include <cmath>

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/exam_history.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

std::string PageText(std::int32_t page, std::int32_t pages) { return DecimalText(page) + "/" + DecimalText(pages); }

}  // namespace

void Trainer::StartTest() {
  // Units 10 to 19 keep their test items under their name followed by an ideographic space.
  if (!EnterTestRecord()) return;
  testFinished_ = false;
  view.SpeedButtonTrain = Texts().StatusTraining;
  speed_.StartThisTime();
  view.LabelThisTime = ClockText(speed_.ThisTimeMs());
  PassMode = 1;
  view.InputPlace = DrillPlace::TestPane;
  view.PanelTestResultVisible = false;
  items.PassPos() = 0;
  speed_.StartRun();
  // The next training starts with a full set of rounds.
  items.TailRoundsLeft() = 0;
  if (items.ItemCount() <= 0) {
    ShowNoPass();
    return;
  }
  PreparePass();
  const TestPaneLayout pane = host_.MeasureTestPane(view.RichEditTest, 0);
  const std::int32_t pageLines = std::max(TestPageLines(pane), 1);
  view.PanelPage = PageText(pane.caretLine / pageLines + 1, pane.lineCount / pageLines + 1);
  items.PassPos() = -1;
  NextItem();
  view.PanelTestVisible = true;
  view.LabelRoundCount = DecimalText(items.PassLength() - items.PassPos()) + "/0/0";
  host_.FocusInput();
}

void Trainer::PrepareTestPass() {
  items.PassLength() = items.TailTestItemsCount();
  if (RetestCount > 0) {
    items.PassLength() = RetestCount;
    RetestPending = true;
  }
  view.LabelStatusName = Texts().StatusTest;
  TestTextPos = 0;
  view.PanelTestInfoVisible = true;
}

void Trainer::LayOutTestText() {
  // Long words are told apart by a wider gap.
  TestSeparator = records_.UnitNo() == 51 || records_.UnitNo() == 206 ? Texts().IdeographicSpace + " " : " ";
  const std::int32_t passLength = items.PassLength();
  view.RichEditTest.clear();
  view.RichEditTestMarks.clear();
  testPieceBytes_.assign(static_cast<std::size_t>(std::max(passLength, 0)), 0);
  for (std::int32_t l = 0; l < passLength; ++l) {
    const std::string_view text = itemNodes_[static_cast<std::size_t>(items.ItemAt(l))].attribute("c").value();
    const std::string piece = records_.UnitNo() >= 20 ? std::string(text) : RandomRootPiece(text);
    testPieceBytes_[static_cast<std::size_t>(l)] = static_cast<std::int32_t>(piece.size());
    view.RichEditTest += piece;
    view.RichEditTest += TestSeparator;
  }
  view.RichEditTestRootFont = records_.UnitNo() < 20;
  view.RichEditTestTopLine = 0;
  testPaneScrolled_ = false;
  testCaretPos_ = 0;
  view.PanelTestVisible = true;
  TestStartMs = clock_.MonotonicMs();
  view.LabelTestTime = ClockText(0);
}

std::string Trainer::RandomRootPiece(std::string_view itemText) {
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
    const std::string_view c = characters[static_cast<std::size_t>(random_.Below(static_cast<std::int32_t>(characters.size())))];
    if (c != open && c != close) return std::string(c);
  }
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

void Trainer::MarkTestItem() {
  const std::int32_t passPos = items.PassPos();
  if (passPos < 0 || static_cast<std::size_t>(passPos) >= testPieceBytes_.size()) return;
  TestItemSpan = testPieceBytes_[static_cast<std::size_t>(passPos)] + static_cast<std::int32_t>(TestSeparator.size());
  view.RichEditTestMarks.push_back({TestTextPos, TestItemSpan, !ItemClean});
  testCaretPos_ = TestTextPos;
  TestTextPos += TestItemSpan;
}

std::int32_t Trainer::TestPageLines(const TestPaneLayout& pane) const {
  // Lines are 1.29 times the font's height apart.
  const double lineHeight = pane.fontPixelHeight * 1.29;
  if (lineHeight <= 0) return 0;
  return static_cast<std::int32_t>(std::trunc((pane.height - 2 * pane.border) / lineHeight));
}

void Trainer::ScrollTestPane() {
  if (PassMode != 1 || testPieceBytes_.empty()) return;
  const TestPaneLayout pane = host_.MeasureTestPane(view.RichEditTest, testCaretPos_);
  const std::int32_t pageLines = TestPageLines(pane);
  // A page of one line or none cannot turn: the last line of one page is the first of the next.
  if (pageLines < 2) return;
  const std::int32_t y = pane.caretLine;
  const bool onTurningLine = y % (pageLines - 1) == 0;
  if (testPaneScrolled_ && onTurningLine) return;
  testPaneScrolled_ = false;
  if (y != 0 && onTurningLine) {
    view.RichEditTestTopLine += pageLines - 1;
    testPaneScrolled_ = true;
    view.PanelPage = PageText(y / pageLines + 2, pane.lineCount / pageLines + 1);
  }
}

void Trainer::EndTestPass() {
  // Only a full pass is recorded; its retests are not.
  if (items.PassLength() > RetestCount) {
    RecordTestResult(speed_.Measures(TestStartMs, items.PassLength()));
  }
  // Every failed item is tested again until a pass has none.
  if (speed_.ErrorCount() > 0) {
    RetestCount = speed_.ErrorCount();
    RetestPending = false;
    StartTest();
    return;
  }
  view.EditInput.clear();
  RetestPending = false;
  RetestCount = 0;
  testFinished_ = true;
  ShowTestHistory();
}

void Trainer::RecordTestResult(const TestMeasures& measures) {
  if (!records_.Record()) return;
  const std::int32_t number = TakeTestNumber(records_.Record());
  const TestResult result = EvaluateTest(measures, clock_.MonotonicMs(), number, view.LabelLibName, view.LabelClock);
  StoreTestResult(records_.Record(), number, result);
}

}  // namespace zm::trainer
