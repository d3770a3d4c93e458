#include "lookup/ui/code_box_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/root_font.h"

namespace zm {
namespace {

// The first position of the first line that reaches below `foot`.
std::optional<int> FirstLineBelow(QTextDocument& document, qreal foot) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    document.documentLayout()->blockBoundingRect(block);  // lays the block out, if it is not
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      if (layout->position().y() + line.y() + line.height() > foot)
        return block.position() + line.textStart();
    }
  }
  return std::nullopt;
}

bool OnlyBlanksFrom(QTextDocument& document, int position) {
  QTextCursor rest(&document);
  rest.setPosition(position);
  rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  return rest.selectedText().trimmed().isEmpty();
}

}  // namespace

int BoxWidthForLongestLine(const QTextEdit& box, bool firstLineOnly) {
  const std::unique_ptr<QTextDocument> unwrapped(box.document()->clone());
  if (firstLineOnly && unwrapped->blockCount() > 1) {
    QTextCursor rest(unwrapped.get());
    rest.setPosition(unwrapped->firstBlock().length() - 1);
    rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    rest.removeSelectedText();
  }
  unwrapped->setTextWidth(-1);
  // A pixel more on either side, so that the last letter does not touch the frame.
  constexpr int kBreathingSpace = 2;
  return static_cast<int>(std::ceil(unwrapped->size().width())) + 2 * box.frameWidth() +
         kBreathingSpace;
}

bool KeepWholeLines(QTextEdit& box) {
  QTextDocument& document = *box.document();
  // The box's own size, which a hidden window has not yet passed on to its text.
  document.setTextWidth(box.width() - 2 * box.frameWidth());
  const qreal foot = box.height() - 2 * box.frameWidth() - document.documentMargin();
  const std::optional<int> below = FirstLineBelow(document, foot);
  if (!below || OnlyBlanksFrom(document, *below)) return false;
  int keep = *below;
  QTextCharFormat song;
  song.setFontFamilies({kSongFace});
  for (;;) {
    // The line break or space before the cut goes with it.
    while (keep > 0 && document.characterAt(keep - 1).isSpace()) --keep;
    QTextCursor cursor(&document);
    cursor.setPosition(keep);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(QStringLiteral("…"), song);
    // The ellipsis itself may not fit the line: it takes the place of the line's last character.
    if (keep == 0 || !FirstLineBelow(document, foot)) return true;
    --keep;
    if (keep > 0 && document.characterAt(keep).isLowSurrogate()) --keep;
  }
}

QString WholeTextToolTip(const QString& text) {
  // The root face first: it holds nothing but roots, which the other faces lack or draw as
  // something else.
  return QStringLiteral("<p style=\"white-space:pre; font-family:'%1','%2'\">%3</p>")
      .arg(kRootFace, kSongFace, text.toHtmlEscaped());
}

}  // namespace zm
