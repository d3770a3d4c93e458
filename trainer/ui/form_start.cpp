#include "trainer/ui/form_start.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "trainer/core/texts.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/named_timer.h"
#include "trainer/ui/program_pictures.h"

namespace zm::trainer {

namespace {
const QColor kTeal(0x00, 0x80, 0x80);
}  // namespace

TFormStart::TFormStart(const std::filesystem::path& programFolder) : programFolder_(programFolder) {
  setObjectName("TFormStart");
  setWindowTitle(QStringLiteral("青禾学苑 启动"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFixedSize(464, 307);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kTeal);
  setPalette(palette);
  const QRect screen = QApplication::primaryScreen()->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 464, 307);
  Image1->installEventFilter(this);

  Timer1 = NamedTimer(this, "Timer1", 3500);
  Timer2 = NamedTimer(this, "Timer2", 1);
  connect(Timer1, &QTimer::timeout, this, &TFormStart::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &TFormStart::Timer2Timer);
}

void TFormStart::ShowPicture() {
  show();
  // Decoded once the window is on its way to the screen; the first paint has it.
  ShowProgramPicture(Image1, programFolder_, QStringLiteral("splash.png"), kTeal);
  QElapsedTimer waited;
  waited.start();
  while (!windowHandle()->isExposed() && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(1);
  }
  // An exposed window has painted its picture; this sends it to the window system.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormStart::ShowSplash() {
  const Qt::WindowFlags flags = windowFlags() | Qt::WindowStaysOnTopHint;
  // Told to the window system directly, so that a shown splash is not hidden and made again.
  overrideWindowFlags(flags);
  if (windowHandle()) windowHandle()->setFlags(flags);
  Timer1->start();
  Timer2->start();
  show();
}

void TFormStart::Timer2Timer() {
  // The unit named in the document opens while the splash shows; a unit that cannot be opened
  // is no news to the learner yet. Then the main window is made ready to be shown.
  main_->Handle([this] { main_->Core().ApplySelectedLibrary(); });
  Timer2->stop();
  main_->PrepareFirstShow();
}

void TFormStart::Timer1Timer() {
  StartLearning();
  Timer1->stop();
}

void TFormStart::Image1Click() {
  StartLearning();
  Timer1->stop();
}

void TFormStart::FormKeyPress() {
  StartLearning();
  Timer1->stop();
}

void TFormStart::StartLearning() {
  Trainer& core = main_->Core();
  // The training pass is laid out before the window shows, so that the window maps with its
  // first item on it and the hand-over costs no more than that.
  main_->Handle([&core] {
    core.EnterMainWindow();
    core.NextItem();
    core.StartTraining();
  });
  main_->show();
  hide();
  main_->Handle([this] { main_->FocusInput(); });
  if (!main_->RegisterShowHideHotKey()) main_->ShowPlainMessage(Texts().HotKeyConflict);
}

void TFormStart::keyPressEvent(QKeyEvent*) { FormKeyPress(); }

bool TFormStart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) Image1Click();
  return false;
}

void TFormStart::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

}  // namespace zm::trainer
