#include "trainer/core/exam_pane.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "common/cp936_text.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/texts.h"
#include "trainer/core/time_text.h"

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

void LayOutTestText(MainView& view, UnitExam& exam, const DrillPass& pass, std::int32_t unitNo,
                    RandomSource& random, std::int64_t nowMs) {
  // Long words are told apart by a wider gap.
  std::string separator = unitNo == 51 || unitNo == 206 ? Texts().IdeographicSpace + " " : " ";
  const std::int32_t passLength = pass.Items().PassLength();
  std::vector<std::string> pieces;
  pieces.reserve(static_cast<std::size_t>(std::max(passLength, 0)));
  for (std::int32_t l = 0; l < passLength; ++l) {
    const std::string_view text = pass.ItemAt(l).attribute("c").value();
    pieces.push_back(unitNo >= 20 ? std::string(text) : RandomRootPiece(text, random));
  }
  view.RichEditTestMarks.clear();
  view.RichEditTest = exam.LayOutText(pieces, std::move(separator), nowMs);
  view.RichEditTestRootFont = unitNo < 20;
  view.RichEditTestTopLine = 0;
  view.PanelTestVisible = true;
  view.LabelTestTime = ClockText(0);
}

std::string FirstPageCounter(const TestPaneLayout& pane) {
  const std::int32_t pageLines = std::max(TestPageLines(pane), 1);
  return PageText(pane.caretLine / pageLines + 1, pane.lineCount / pageLines + 1);
}

void MarkFailedPiece(MainView& view, const UnitExam& exam, std::int32_t passPos) {
  if (view.LabelStatusName != Texts().StatusTest) return;
  if (const std::optional<TestMark> mark = exam.MarkFailureAt(passPos))
    view.RichEditTestMarks.push_back(*mark);
}

void ScrollTestPane(MainView& view, UnitExam& exam, TrainerHost& host) {
  if (!exam.HasText()) return;
  const TestPaneLayout pane = host.MeasureTestPane(view.RichEditTest, exam.CaretPos());
  const std::int32_t pageLines = TestPageLines(pane);
  // A page of one line or none cannot turn: the last line of one page is the first of the next.
  if (pageLines < 2) return;
  if (exam.TurnsPageAt(pane.caretLine, pageLines)) {
    view.RichEditTestTopLine += pageLines - 1;
    view.PanelPage = PageText(pane.caretLine / pageLines + 2, pane.lineCount / pageLines + 1);
  }
}

}  // namespace zm::trainer
