#pragma once
#include <QTextEdit>

namespace zm {

// A rich-text box with a maximum length in characters (a paragraph break counts one): what
// would go beyond it is cut from the end of the inserted text, so typing past it does nothing
// and a paste keeps the part that fits. It reports key releases and text committed by an
// input method after the box has taken them in.
class LimitedTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  LimitedTextEdit(int maxLength, QWidget* parent);
  int maxLength() const { return maxLength_; }
  int length() const;

 signals:
  void KeyReleased(int qtKey, Qt::KeyboardModifiers modifiers);
  void TextCommitted();

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void CutToMaxLength(int position, int added);

  int maxLength_;
  bool cutting_ = false;
};

}  // namespace zm
