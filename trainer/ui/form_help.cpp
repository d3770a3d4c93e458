#include "trainer/ui/form_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>

#include "platform/qt_text.h"
#include "platform/window_drag.h"
#include "trainer/ui/event_hook.h"
#include "trainer/ui/palette.h"
#include "trainer/ui/program_pictures.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {

TFormHelp::TFormHelp(const ProgramFolders& folders)
    : helpFile_(folders.work / "help" / "help.txt"),
      // Run from the program folder, the help is read where it is written.
      shippedHelpFile_(folders.perUser ? folders.data / "help" / "help.txt" : helpFile_) {
  setObjectName("TFormHelp");
  setWindowTitle(QStringLiteral("青禾学苑 帮助"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFixedSize(776, 497);
  setFont(PixelFace(QStringLiteral("宋体"), 15));

  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(0, 0, 776, 497);
  ShowProgramPicture(Image2, folders.data, QStringLiteral("help_background.png"), kPanelColour);
  // The window has no caption: the picture moves it.
  EventHook::Install(Image2, [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
      StartWindowDrag(Image2, *static_cast<QMouseEvent*>(event));
  });

  LabelTitle = new QLabel(this);
  LabelTitle->setObjectName("LabelTitle");
  LabelTitle->setGeometry(16, 12, 744, 34);
  LabelTitle->setFont(PixelFace(QStringLiteral("宋体"), 21));
  LabelTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

  ListBox = new QListWidget(this);
  ListBox->setObjectName("ListBox");
  ListBox->setGeometry(16, 56, 200, 382);
  ListBox->addItems({QStringLiteral("使用者必读"), QStringLiteral("使用手册"),
                     QStringLiteral("软件的设计思想"), QStringLiteral("训练说明"),
                     QStringLiteral("各单元说明")});
  connect(ListBox, &QListWidget::currentRowChanged, this, &TFormHelp::ListBoxClick);

  MemoHelp = new QTextEdit(this);
  MemoHelp->setObjectName("MemoHelp");
  MemoHelp->setGeometry(230, 56, 530, 425);
  MemoHelp->setReadOnly(true);
  MemoHelp->setAcceptRichText(false);
  MemoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(MemoHelp, &QTextEdit::textChanged, this, &TFormHelp::MemoHelpChange);

  SpeedButton1 = new QPushButton(QStringLiteral("返　回"), this);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setGeometry(16, 449, 200, 32);
  connect(SpeedButton1, &QPushButton::clicked, this, &TFormHelp::SpeedButton1Click);

  const QRect screen = QApplication::primaryScreen()->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void TFormHelp::Open(bool editable) {
  help_.LoadHelpDocument(helpFile_, shippedHelpFile_);
  help_.ShowHelpTopic();
  MemoHelp->setReadOnly(!editable);
  Render();
  show();
  raise();
  activateWindow();
}

void TFormHelp::Render() {
  const HelpWindowView& v = help_.view;
  const QSignalBlocker quiet(ListBox);
  QStringList topics;
  for (const std::string& topic : v.ListBox) topics.append(FromCp936(topic, LineBreaks::kKept));
  QStringList shown;
  for (int row = 0; row < ListBox->count(); ++row) shown.append(ListBox->item(row)->text());
  if (shown != topics) {
    ListBox->clear();
    ListBox->addItems(topics);
  }
  ListBox->setCurrentRow(v.ListBoxSelected);
  LabelTitle->setText(FromCp936(v.LabelTitle, LineBreaks::kKept));
  // Shown text is set only on a change, so that typing keeps its place.
  const QString text = FromCp936(v.MemoHelp, LineBreaks::kKept);
  if (MemoHelp->toPlainText() != text) {
    const QSignalBlocker filling(MemoHelp);
    MemoHelp->setPlainText(text);
  }
}

void TFormHelp::ListBoxClick(int row) {
  help_.ListBoxClick(row);
  Render();
}

void TFormHelp::MemoHelpChange() {
  help_.MemoHelpChange(ToCp936(MemoHelp->toPlainText(), LineBreaks::kKept), MemoHelp->hasFocus());
}

void TFormHelp::SpeedButton1Click() {
  hide();
  emit Back();
  help_.SaveHelpDocument();
}

void TFormHelp::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    SpeedButton1Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zm::trainer
