#pragma once
#include <QTextEdit>

namespace zm {

// A one-line rich-text box with a maximum length in characters (a character beyond the basic
// plane counts one, as does a paragraph break): what would go beyond it is cut from the end of
// the inserted text, whole characters only, so typing past it does nothing and a paste keeps
// the part that fits. Characters that show nothing (WithoutInvisibleMarks) are dropped as text
// comes in, whichever way it comes, before the cut, so that the box holds what it shows. Long
// text does not wrap: it scrolls sideways with the caret. The box reports key releases and text
// committed by an input method after it has taken them in.
class LimitedTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  LimitedTextEdit(int maxLength, QWidget* parent);
  int maxLength() const { return maxLength_; }
  int length() const;

  // Replaces the text and puts the caret at its end, where typing goes on.
  void SetTextWithCaretAtEnd(const QString& text);

 signals:
  void KeyReleased(int qtKey, Qt::KeyboardModifiers modifiers);
  void TextCommitted();

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void TakeIn(int position, int added);
  int DropInvisibleMarks(int position, int added);
  void CutToMaxLength(int position, int added);

  int maxLength_;
  bool takingIn_ = false;
};

}  // namespace zm
