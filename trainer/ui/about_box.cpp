#include "trainer/ui/about_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "trainer/ui/palette.h"
#include "trainer/ui/program_pictures.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

QLabel* AddText(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(const std::filesystem::path& programFolder) {
  setObjectName("TAboutBox");
  setWindowTitle(QStringLiteral("关于 青禾学苑"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(440, 270);
  setFont(PixelFace(QStringLiteral("宋体"), 14));

  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(20, 20, 64, 64);
  ShowProgramPicture(ProgramIcon, programFolder, QStringLiteral("rootdrill.png"), kWindowColour);

  ProductName = AddText(this, "ProductName", QStringLiteral("青禾学苑 郑码训练 rootdrill"),
                        QRect(100, 22, 320, 24));
  ProductName->setFont(PixelFace(QStringLiteral("宋体"), 18));
  Version = AddText(this, "Version", QStringLiteral("版本 %1").arg(QStringLiteral(ZM_VERSION)),
                    QRect(100, 52, 320, 20));
  Copyright = AddText(this, "Copyright", QStringLiteral("郑码学习软件，Linux 桌面版（Qt 6）"),
                      QRect(100, 76, 320, 20));
  Comments = AddText(
      this, "Comments",
      QStringLiteral("数据来源与许可：编码表取自 Debian 软件包 fcitx-table-zhengma"
                     "（来自 fcitx-table-extra，GPL-2+ 许可）；常用字词按 Debian 软件包 rime-essay"
                     " 的词频表 essay.txt 排序（LGPL-3 许可，繁体词条经 Unicode 的 Unihan 数据库"
                     "转为简体）；单元库、字根拆分、帮助文字和图片等其余数据均为本项目自制。"),
      QRect(20, 110, 400, 100));
  Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  OKButton = new QPushButton(QStringLiteral("确定"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(170, 224, 100, 30);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);

  const QRect screen = QApplication::primaryScreen()->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void TAboutBox::closeEvent(QCloseEvent* event) {
  event->accept();
  emit Closed();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zm::trainer
