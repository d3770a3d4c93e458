#include "lookup/ui/limited_text_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace zm {

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget* parent) : QTextEdit(parent), maxLength_(maxLength) {
  setAcceptRichText(false);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { CutToMaxLength(position, added); });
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

int LimitedTextEdit::length() const { return document()->characterCount() - 1; }

void LimitedTextEdit::CutToMaxLength(int position, int added) {
  const int excess = length() - maxLength_;
  if (excess <= 0 || cutting_) return;
  cutting_ = true;
  const int insertedEnd = std::min(position + added, length());
  const int cutStart = std::max(0, insertedEnd - excess);
  QTextCursor cursor(document());
  cursor.setPosition(cutStart);
  cursor.setPosition(cutStart + excess, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  cutting_ = false;
}

}  // namespace zm
