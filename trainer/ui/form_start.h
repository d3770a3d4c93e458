#pragma once
// The launcher: a splash picture that opens the learner's unit in the background and, after
// 3.5 s or at the first click or key, hands over to the main window in training mode. It is
// the application's main window: when it closes, the program ends.

#include <QWidget>
#include <filesystem>

class QLabel;
class QTimer;

namespace zm::trainer {

class TFormMain;

class TFormStart : public QWidget {
  Q_OBJECT

 public:
  explicit TFormStart(const std::filesystem::path& programFolder);
  void SetMainForm(TFormMain* main) { main_ = main; }

  // Shows the splash and starts its timers. They start only now, once every window exists: a
  // message box of the main window's creation (a damaged or missing document) runs the event
  // loop, and a tick then would find no main window to open the unit in or hand over to.
  void ShowSplash();

  void StartLearning();

  QLabel* Image1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer2Timer();
  void Timer1Timer();
  void Image1Click();
  void FormKeyPress();

  TFormMain* main_ = nullptr;
};

}  // namespace zm::trainer
