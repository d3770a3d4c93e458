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

  // Shows the splash and its picture at once, before the other windows are made, so that the
  // learner sees the program start while it loads. It waits, a second at most, until the
  // picture is on the screen; keys and clicks wait for the event loop.
  void ShowPicture();

  // Keeps the splash above other windows and starts its timers. Both begin only now, once
  // every window exists: a message box of the main window's creation (a damaged or missing
  // document) must not be hidden behind the splash, and it runs the event loop, where a tick
  // would find no main window to open the unit in or hand over to.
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

  std::filesystem::path programFolder_;
  TFormMain* main_ = nullptr;
};

}  // namespace zm::trainer
