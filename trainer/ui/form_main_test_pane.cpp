// The test pane: the test text with its answered pieces recoloured, paged as the answers move
// down, and the answer box and code panel moved into it while a test runs.

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt_text.h"
#include "platform/root_font.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/joined_text_pane.h"
#include "trainer/ui/palette.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

// Lines of the test text are 1.29 times the font's height apart, as the pane's paging counts.
constexpr double kLineSpacing = 1.29;

// The test text as the pane holds it: a word joiner between the characters of each piece, so
// that a line breaks only at a separator and never inside a word ("博|士").
QString TestPaneText(std::string_view text) {
  const QString plain = FromCp936(text, LineBreaks::kKept);
  const auto isBreak = [](QChar c) { return c.isSpace() || c == QChar(0x3000); };
  QString joined;
  joined.reserve(plain.size() * 2);
  for (qsizetype i = 0; i < plain.size(); ++i) {
    const QChar c = plain[i];
    if (i > 0 && !isBreak(c) && !isBreak(plain[i - 1]) && !c.isLowSurrogate())
      joined += QChar(kWordJoiner);
    joined += c;
  }
  return joined;
}

// A byte position of the test text as a position in the pane's text.
int TestPanePosition(std::string_view text, std::int32_t bytes) {
  const auto end = static_cast<std::size_t>(
      std::clamp<std::int32_t>(bytes, 0, static_cast<std::int32_t>(text.size())));
  return static_cast<int>(TestPaneText(text.substr(0, end)).size());
}

// The top of a line of the document (lines counted from 0 over all blocks), or -1.
qreal LineTop(QTextDocument* document, std::int32_t line) {
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (line < layout->lineCount()) {
      return document->documentLayout()->blockBoundingRect(block).top() + layout->lineAt(line).y();
    }
    line -= layout->lineCount();
  }
  return -1;
}

}  // namespace

void TFormMain::ShowTestText() {
  const MainView& v = core_->View();
  if (shownTestText_ == v.RichEditTest && shownTestRootFont_ == v.RichEditTestRootFont) return;
  shownTestText_ = v.RichEditTest;
  shownTestRootFont_ = v.RichEditTestRootFont;
  shownTestMarks_ = 0;
  shownTestTopLine_ = 0;

  RichEditTest->setPlainText(TestPaneText(v.RichEditTest));
  QTextDocument* document = RichEditTest->document();
  const int pixels = scale_.Px(v.RichEditTestRootFont ? 25 : 24);
  QTextCursor all(document);
  all.select(QTextCursor::Document);
  QTextCharFormat format;
  format.setFont(PixelFace(QStringLiteral("宋体"), pixels));
  format.setForeground(kClockColour);
  all.mergeCharFormat(format);
  QTextBlockFormat lines;
  lines.setLineHeight(pixels * kLineSpacing, QTextBlockFormat::FixedHeight);
  all.mergeBlockFormat(lines);
  if (v.RichEditTestRootFont) ApplyRootFont(*document);
  // Room below the text, so that the last page can be scrolled to the top like every other.
  QTextFrameFormat frame = document->rootFrame()->frameFormat();
  frame.setBottomMargin(RichEditTest->height());
  document->rootFrame()->setFrameFormat(frame);
  document->setTextWidth(RichEditTest->width());
  RichEditTest->verticalScrollBar()->setValue(0);
  ShowWholeTestLines(pixels * kLineSpacing);
}

void TFormMain::ShowWholeTestLines(qreal lineHeight) {
  QWidget* viewport = RichEditTest->viewport();
  const auto margin = static_cast<int>(RichEditTest->document()->documentMargin());
  // Every page is scrolled so that its first line starts below the margin, as the first does;
  // the margin above it would show the foot of the line before.
  const auto lines = static_cast<int>((viewport->height() - margin) / lineHeight);
  const int shown =
      std::min(static_cast<int>(std::ceil(lines * lineHeight)), viewport->height() - margin);
  viewport->setMask(QRegion(0, margin, viewport->width(), shown));
}

TestPaneLayout TFormMain::MeasureTestPane(std::string_view text, std::int32_t caret) {
  ShowTestText();
  QTextDocument* document = RichEditTest->document();
  document->documentLayout()->documentSize();  // lays the whole text out
  const int position = TestPanePosition(text, caret);
  const QTextBlock caretBlock = document->findBlock(position);

  TestPaneLayout pane;
  pane.lineCount = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (block == caretBlock)
      pane.caretLine =
          pane.lineCount + layout->lineForTextPosition(position - block.position()).lineNumber();
    pane.lineCount += layout->lineCount();
  }
  pane.height = RichEditTest->height();
  pane.border = static_cast<std::int32_t>(document->documentMargin());
  QTextCursor atCaret(document);
  atCaret.setPosition(std::min(position + 1, document->characterCount() - 1));
  const QFont font = atCaret.charFormat().font();
  pane.fontPixelHeight = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  return pane;
}

void TFormMain::RenderTestPane() {
  const MainView& v = core_->View();
  // A new pass starts without answers; its text may be the same as the last one's.
  if (v.RichEditTestMarks.size() < shownTestMarks_) shownTestText_.clear();
  ShowTestText();
  QTextDocument* document = RichEditTest->document();
  for (; shownTestMarks_ < v.RichEditTestMarks.size(); ++shownTestMarks_) {
    const TestMark& mark = v.RichEditTestMarks[shownTestMarks_];
    QTextCursor span(document);
    span.setPosition(TestPanePosition(v.RichEditTest, mark.pos));
    span.setPosition(TestPanePosition(v.RichEditTest, mark.pos + mark.length),
                     QTextCursor::KeepAnchor);
    QTextCharFormat colour;
    // A clean answer takes the pane's own colour and vanishes.
    colour.setForeground(mark.failed ? kFailedColour : kPanelColour);
    span.mergeCharFormat(colour);
  }
  if (shownTestTopLine_ != v.RichEditTestTopLine) {
    const qreal top = LineTop(document, v.RichEditTestTopLine);
    if (top >= 0) {
      shownTestTopLine_ = v.RichEditTestTopLine;
      RichEditTest->verticalScrollBar()->setValue(
          static_cast<int>(top - document->documentMargin()));
    }
  }
  PanelPage->setText(FromCp936(v.PanelPage, LineBreaks::kKept));

  // While a test runs, the answer box sits below the text and the code panel over it.
  const bool inTest = v.InputPlace == DrillPlace::TestPane;
  QWidget* inputPanel = inTest ? Panel1 : PanelText;
  if (EditInput->parentWidget() != inputPanel) {
    EditInput->setParent(inputPanel);
    EditInput->show();
  }
  QWidget* codePanel = inTest ? PanelTest : PanelText;
  if (PanelM->parentWidget() != codePanel) {
    PanelM->setParent(codePanel);
    PanelM->setVisible(v.PanelMVisible);
  }
  const QRect codes = PanelScale::Designed(PanelM);
  if (inTest) {
    const QRect pane = PanelScale::Designed(PanelTest);
    scale_.Move(EditInput, QPoint(10, v.DisplayType == 0 ? 9 : 4));
    scale_.Move(PanelM, QPoint((pane.width() - codes.width()) / 2,
                               (pane.height() - codes.height()) / 2 + 100));
    PanelM->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelM->setLineWidth(2);
  } else {
    const QRect itemPanel = PanelScale::Designed(PanelText);
    scale_.Move(PanelM, QPoint((itemPanel.width() - codes.width()) / 2 + 2, 95));
    PanelM->setFrameStyle(QFrame::NoFrame);
  }
}

}  // namespace zm::trainer
