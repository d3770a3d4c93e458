#include "trainer/ui/form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

#include "platform/qt_text.h"
#include "platform/window_drag.h"
#include "trainer/ui/about_box.h"
#include "trainer/ui/form_help.h"
#include "trainer/ui/form_progress.h"
#include "trainer/ui/history_chart.h"
#include "trainer/ui/progress_typing_runs.h"
#include "typing/ui/typing_window.h"

namespace zm::trainer {

TFormMain::TFormMain(ProgramFolders folders, QWidget* launcher)
    : dataFolder_(folders.data),
      launcher_(launcher),
      random_(RandomSeededFromClock()),
      hotKeys_(GlobalHotKeys::Create(QStringLiteral("org.qinghe.rootdrill"),
                                     QStringLiteral("显示或隐藏青禾学苑的窗口"))) {
  BuildMainPanel();
  BuildLibraryPanel();
  BuildLaterPanels();
  BuildSettingsPanel();
  ConnectHintsAndLookup();
  ConnectHelp();
  // The panels' own text takes the window's face, and grows with them.
  for (QWidget* panel : {PanelMain, PanelSelectLibs, PanelSetup, PanelTestResult})
    scale_.SetFont(panel, font());
  setWindowIcon(QIcon(QString::fromStdString((dataFolder_ / "images" / "rootdrill.png").string())));
  connect(TimerClock, &QTimer::timeout, this, &TFormMain::TimerClockTimer);
  connect(TimerPrompt, &QTimer::timeout, this, &TFormMain::TimerPromptTimer);
  connect(hotKeys_.get(), &GlobalHotKeys::Pressed, this, &TFormMain::HotKeyMessage);
  // Key preview: every key released in this window reaches the drill's key handler first.
  qApp->installEventFilter(this);

  const std::filesystem::path document = UserDocumentPath(folders);
  core_ = std::make_unique<Trainer>(*this, clock_, random_, std::move(folders));
  core_->FocusMoved(TextFocusOf(QApplication::focusWidget()));
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { core_->FocusMoved(TextFocusOf(now)); });
  Handle([this] { core_->FormCreate(); });
  // A document that cannot be used gets no answers written beside it either.
  if (core_->DocumentUsable()) OpenProgressStore(document);
  TimerClock->start();
}

TFormMain::~TFormMain() {
  qApp->removeEventFilter(this);
  // The widgets go after the core, and their going moves the focus.
  disconnect(focusWatch_);
  // Unit help edited since it was last written is kept when the program ends.
  core_->ReleaseUnitHelpDocument();
}

void TFormMain::Handle(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& e) {
    ShowMessageBox(e.what(), MessageButtons::Ok);
  }
  RenderView();
}

void TFormMain::PrepareFirstShow() {
  winId();
  // Fonts, glyphs, pictures and text layouts are at hand when the learner's click hands over.
  grab();
}

bool TFormMain::RegisterShowHideHotKey() {
  const zm::HotKey key = HotKeyFromValue(core_->Settings().HotKey());
  if (key.virtualKey == 0) return false;
  return hotKeys_->Register(kShowHideHotKeyId, key);
}

void TFormMain::UnregisterShowHideHotKey() { hotKeys_->Unregister(kShowHideHotKeyId); }

MessageResult TFormMain::ShowMessageBox(std::string_view text, MessageButtons buttons) {
  if (unattended_) {
    std::fprintf(stderr, "rootdrill: %s\n",
                 FromCp936(text, LineBreaks::kKept).toLocal8Bit().constData());
    return MessageResult::Ok;
  }
  const auto standard =
      buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("  青禾学苑"),
                  FromCp936(text, LineBreaks::kKept), standard, this);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageResult::Yes;
    case QMessageBox::No:
      return MessageResult::No;
    default:
      return MessageResult::Ok;
  }
}

void TFormMain::ShowPlainMessage(std::string_view text) {
  if (unattended_) {
    ShowMessageBox(text, MessageButtons::Ok);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("青禾学苑"),
                  FromCp936(text, LineBreaks::kKept), QMessageBox::Ok, this);
  box.exec();
}

// The focus follows at the next rendering, once the panels the core just changed are shown.
void TFormMain::FocusInput() { focusWanted_ = true; }

TextFocus TFormMain::TextFocusOf(const QWidget* widget) const {
  if (widget == EditLookup) return TextFocus::EditLookup;
  if (widget == MemoHelp) return TextFocus::MemoHelp;
  return TextFocus::Elsewhere;
}

void TFormMain::ArrangeWindow() {
  const QScreen* screen = this->screen();
  const QRect whole = screen->geometry();
  switch (core_->Settings().WindowsLayout()) {
    case 0:
      setGeometry(screen->availableGeometry());
      setWindowState(windowState() | Qt::WindowMaximized);
      ScalePanels(PanelScale::FullScreenFactor(size()));
      break;
    case 1:
      setWindowState(windowState() & ~Qt::WindowMaximized);
      resize(797, 536);
      ScalePanels(1);
      break;
    case 2:
      setWindowState(windowState() & ~Qt::WindowMaximized);
      resize(whole.size());
      ScalePanels(PanelScale::FullScreenFactor(size()));
      break;
    default:
      break;
  }
  hotKeys_->Unregister(kShowHideHotKeyId);
  move(whole.x() + (whole.width() - width()) / 2, whole.y() + (whole.height() - height()) / 2);
  if (!launcher_->isVisible()) RegisterShowHideHotKey();
  PanelMain->move((width() - PanelMain->width()) / 2, (height() - PanelMain->height()) / 2);
  LabelClock->move(width() - LabelClock->width(), height() - LabelClock->height() - 5);
  LabelClock->raise();
}

void TFormMain::ScalePanels(double factor) {
  if (factor == scale_.Factor()) return;
  scale_.Apply(factor, {PanelMain, PanelSelectLibs, PanelSetup, PanelTestResult});
  RichEditTest->document()->setDocumentMargin(scale_.Px(kTestPaneMargin));
  SetHistoryTabStops();
  Chart->ScaleFaces(scale_);
  ShowKeyTables();
  // The test text is laid out again at the new size, with its marks and its page.
  shownTestText_.clear();
  if (PanelSetup->isVisible()) PlaceSettingsPanel();
}

void TFormMain::StartPromptTimer() {
  if (!TimerPrompt->isActive()) TimerPrompt->start();
}

void TFormMain::RestartPromptTimer() { TimerPrompt->start(); }

void TFormMain::StopPromptTimer() { TimerPrompt->stop(); }

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // A key event travels from the window's focused control up through its parents; it is
      // the drill's once, at its first stop. A release whose press went to another window
      // (the key that ended the splash) is not the learner's answer.
      const QWidget* first = focusWidget() != nullptr ? focusWidget() : this;
      if (widget != first) return false;
      auto* key = static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyPress) {
        pressedKeys_.insert(key->key());
      } else if (!key->isAutoRepeat() && pressedKeys_.erase(key->key()) > 0 &&
                 core_->View().KeyPreview) {
        FormKeyUp(key);
      }
      return false;
    }
    case QEvent::MouseButtonPress:
      if (widget->property("movesWindow").toBool())
        ImageBackgroundMouseDown(widget, static_cast<QMouseEvent*>(event));
      return false;
    case QEvent::MouseButtonDblClick: {
      auto* radio = qobject_cast<QRadioButton*>(widget);
      if (radio == nullptr || !PanelSelectLibs->isAncestorOf(radio)) return false;
      // A double click on a unit opens it as the start button under the list does.
      Handle([this] { core_->SpeedButtonOkClick(); });
      return true;
    }
    default:
      return false;
  }
}

void TFormMain::FormKeyUp(QKeyEvent* event) {
  const int key = VirtualKeyFromQt(event->key(), event->modifiers());
  Handle([this, key] { core_->FormKeyUp(key); });
}

void TFormMain::EditInputChange(const QString& text) {
  Handle([this, &text] { core_->SetInputText(ToCp936(text, LineBreaks::kKept)); });
}

void TFormMain::TimerClockTimer() {
  Handle([this] { core_->TimerClockTimer(); });
}

void TFormMain::TimerPromptTimer() {
  Handle([this] { core_->TimerPromptTimer(); });
}

void TFormMain::HotKeyMessage(int id) {
  if (id != kShowHideHotKeyId || launcher_->isVisible()) return;
  // The main window waits for the help window to be closed.
  if (helpWindow_ != nullptr && helpWindow_->isVisible()) return;
  if (isVisible()) {
    hide();
    return;
  }
  show();
  raise();
  activateWindow();
}

void TFormMain::AnswerLaterStart(InstanceRequest request) {
  if (request == InstanceRequest::Toggle) {
    HotKeyMessage(kShowHideHotKeyId);
    return;
  }
  QWidget* front = this;
  if (launcher_->isVisible()) {
    front = launcher_;
  } else if (helpWindow_ != nullptr && helpWindow_->isVisible()) {
    front = helpWindow_;
  } else if (aboutBox_ != nullptr && aboutBox_->isVisible()) {
    front = aboutBox_;
  }
  front->show();
  front->raise();
  front->activateWindow();
}

void TFormMain::SpeedButtonQuitClick() {
  if (!SaveForEnding(Ending::MayStay)) return;
  ending_ = true;
  hide();
  launcher_->close();
}

bool TFormMain::SaveForEnding(Ending ending) {
  bool saved = false;
  Handle([&] { saved = core_->SpeedButtonQuitClick(ending); });
  return saved;
}

void TFormMain::closeEvent(QCloseEvent* event) {
  // Closing the window (Alt+F4, the title bar's button) is quitting; a failed save keeps it
  // open, as it keeps "退　出" from ending the program.
  if (!ending_ && !SaveForEnding(Ending::MayStay)) {
    event->ignore();
    return;
  }
  ending_ = true;
  hotKeys_->Unregister(kShowHideHotKeyId);
  event->accept();
  launcher_->close();
}

void TFormMain::EndBySignal(int /*signalNumber*/) {
  if (ending_) return;
  unattended_ = true;
  const bool saved = SaveForEnding(Ending::Now);
  ending_ = true;
  hide();
  // Any message box still open ends with the loops that run it.
  QCoreApplication::exit(saved ? 0 : 1);
}

void TFormMain::CommitSessionData(SessionEnd& session) {
  if (ending_) return;
  if (session.AllowsInteraction()) {
    const bool saved = SaveForEnding(Ending::MayStay);
    session.Release();
    if (!saved) session.Cancel();
    return;
  }
  unattended_ = true;
  SaveForEnding(Ending::Now);
  unattended_ = false;
}

void TFormMain::ImageBackgroundMouseDown(QWidget* pressed, QMouseEvent* event) {
  StartWindowDrag(pressed, *event);
}

}  // namespace zm::trainer
