// The main window's side of the help: the help button, the help window and the About box it
// waits for, and the help panes that ":MODIFYHELP" makes editable.

#include <QPushButton>
#include <QTextEdit>

#include "platform/qt_text.h"
#include "trainer/ui/about_box.h"
#include "trainer/ui/form_help.h"
#include "trainer/ui/form_main.h"

namespace zm::trainer {

void TFormMain::SetHelpWindows(TFormHelp* help, TAboutBox* about) {
  helpWindow_ = help;
  aboutBox_ = about;
  connect(helpWindow_, &TFormHelp::Back, this, [this] {
    Handle([this] { core_->HelpWindowClosed(); });
    show();
    raise();
    activateWindow();
  });
  connect(aboutBox_, &TAboutBox::Closed, this,
          [this] { Handle([this] { core_->AboutBoxClosed(); }); });
}

void TFormMain::ShowHelpWindow() {
  if (helpWindow_ != nullptr) helpWindow_->Open(core_->View().HelpEditable);
}

void TFormMain::ShowAboutBox() {
  if (aboutBox_ == nullptr) return;
  aboutBox_->show();
  aboutBox_->raise();
  aboutBox_->activateWindow();
}

void TFormMain::ConnectHelp() {
  connect(SpeedButtonStartHelp, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButtonStartHelpClick(); }); });
  connect(MemoHelp, &QTextEdit::textChanged, this, &TFormMain::MemoHelpChange);
}

void TFormMain::MemoHelpChange() {
  // The program filling the pane is no edit; the learner's typing is kept as it stands.
  if (!MemoHelp->hasFocus()) return;
  const std::string text = ToCp936(MemoHelp->toPlainText(), LineBreaks::kKept);
  shownHelp_ = text;
  Handle([this, &text] { core_->MemoHelpChange(text); });
}

void TFormMain::RenderHelpState() {
  const MainView& v = core_->View();
  setEnabled(v.MainWindowEnabled);
  MemoHelp->setReadOnly(!v.HelpEditable);
  // After ":MODIFYHELP" the rules and the test text can be selected and copied.
  const Qt::TextInteractionFlags selectable =
      v.HelpEditable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                     : Qt::NoTextInteraction;
  MemoRules->setTextInteractionFlags(selectable);
  RichEditTest->setTextInteractionFlags(selectable);
}

}  // namespace zm::trainer
