#include "lookup/ui/limited_text_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/qt_text.h"

namespace zm {
namespace {

// Characters in a text whose positions are UTF-16 units: the low half of a surrogate pair
// belongs to the character its high half starts.
int CharacterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool secondHalf = i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
    if (!secondHalf) ++count;
  }
  return count;
}

}  // namespace

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget* parent)
    : QTextEdit(parent), maxLength_(maxLength) {
  setAcceptRichText(false);
  // The box is one line high: wrapped text would push its first line out of sight.
  setLineWrapMode(QTextEdit::NoWrap);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { TakeIn(position, added); });
}

void LimitedTextEdit::SetTextWithCaretAtEnd(const QString& text) {
  setPlainText(text);
  moveCursor(QTextCursor::End);
}

void LimitedTextEdit::keyReleaseEvent(QKeyEvent* event) {
  QTextEdit::keyReleaseEvent(event);
  // A held key repeats its presses, but it is released once.
  if (!event->isAutoRepeat()) emit KeyReleased(event->key(), event->modifiers());
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  const bool committed = !event->commitString().isEmpty();
  QTextEdit::inputMethodEvent(event);
  if (committed) emit TextCommitted();
}

int LimitedTextEdit::length() const { return CharacterCount(toPlainText()); }

void LimitedTextEdit::TakeIn(int position, int added) {
  // The box's own edits below report changes too.
  if (takingIn_) return;
  takingIn_ = true;
  CutToMaxLength(position, DropInvisibleMarks(position, added));
  takingIn_ = false;
}

// Returns how many units of the inserted text are left.
int LimitedTextEdit::DropInvisibleMarks(int position, int added) {
  QTextCursor cursor(document());
  cursor.setPosition(position);
  cursor.setPosition(std::min(position + added, document()->characterCount() - 1),
                     QTextCursor::KeepAnchor);
  const QString inserted = cursor.selectedText();
  const QString kept = WithoutInvisibleMarks(inserted);
  if (kept.size() == inserted.size()) return added;
  // One edit for the whole insertion, however many marks a long paste holds.
  cursor.insertText(kept);
  return added - static_cast<int>(inserted.size() - kept.size());
}

void LimitedTextEdit::CutToMaxLength(int position, int added) {
  // The plain text has one unit per document position, a paragraph break included.
  const QString text = toPlainText();
  int excess = CharacterCount(text) - maxLength_;
  if (excess <= 0) return;
  const int insertedEnd = std::min<int>(position + added, static_cast<int>(text.size()));
  int cutStart = insertedEnd;
  for (; excess > 0 && cutStart > 0; --excess) {
    --cutStart;
    if (cutStart > 0 && text[cutStart].isLowSurrogate() && text[cutStart - 1].isHighSurrogate())
      --cutStart;
  }
  QTextCursor cursor(document());
  cursor.setPosition(cutStart);
  cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

}  // namespace zm
