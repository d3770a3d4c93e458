/*
 * Shows the help text in a window of fixed size. The constructor reads and decodes the text, and
 * the first ShowHelp builds the controls and puts it into them. A failed read leaves the text
 * empty and the reason in helpError_, and the window can still be opened.
 */
#include "lookup/ui/form_angel.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include "common/atomic_file.h"
#include "common/text_lines.h"
#include "platform/qt_text.h"
#include "platform/root_font.h"

namespace zm {

TFormAngel::TFormAngel(const std::filesystem::path& programFolder) : QWidget(nullptr, Qt::Tool) {
  setObjectName(QStringLiteral("TFormAngel"));
  setWindowTitle(QStringLiteral("青禾学苑－郑码查询工具"));
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont face(kSongFace);
  face.setPixelSize(15);
  setFont(face);
  setFixedSize(729, 552);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // On a 1920 by 1080 screen at the origin this is (959, 539) - (364, 275), which puts the
    // window at (595, 264).
    move(screen->geometry().center() - rect().center());
  }
  LoadHelpText(programFolder);
}

void TFormAngel::CreateControls() {
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 8, 713, 505);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setGeometry(352, 520, 57, 22);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setText(QStringLiteral("关　闭"));
  QPalette palette = SpeedButton1->palette();
  palette.setColor(QPalette::ButtonText, QColor(0, 0, 160));
  SpeedButton1->setPalette(palette);
  // Closing only hides the window, as it is not set to be deleted on close; the dictionary it
  // holds stays alive and ShowHelp can show it again.
  connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::close);
  Memo1->setPlainText(helpText_);
}

void TFormAngel::LoadHelpText(const std::filesystem::path& programFolder) {
  const std::filesystem::path file = programFolder / "help" / "help_codepeek.txt";
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) {
    helpError_ = QStringLiteral("无法读取帮助文件 %1").arg(QString::fromStdString(file.string()));
    return;
  }
  QStringList lines;
  ForEachLine(*bytes,
              [&](std::string_view line) { lines << FromCp936(line, LineBreaks::kCrLfAsLf); });
  helpText_ = lines.join(QLatin1Char('\n'));
}

void TFormAngel::ShowHelp() {
  // The controls must exist before show(), because children added to a visible window stay hidden
  // until shown themselves.
  if (!Memo1) CreateControls();
  show();
  raise();
  activateWindow();
}

}  // namespace zm
