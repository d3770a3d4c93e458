#pragma once
// The hot-key box: the learner presses a key combination and the box holds it as the 16-bit
// hot-key value (the key's virtual-key code, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt).

#include <QLineEdit>

namespace zm::trainer {

class HotKeyBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit HotKeyBox(QWidget* parent);

  int Value() const { return value_; }
  // Shows `value` without telling anyone.
  void SetValue(int value);

  // A system-wide key must not take a key that types text: such keys are taken only together
  // with Ctrl or Alt. Keys that type nothing (F1 to F24, Insert, Home, End, Page Up and Down,
  // Pause, Scroll Lock) may stand alone.
  static bool Acceptable(int value);

 signals:
  void ValueEdited(int value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int value_ = 0;
};

}  // namespace zm::trainer
