#include "trainer/ui/program_pictures.h"

#include <QLabel>
#include <QPixmap>

namespace zm::trainer {

void ShowProgramPicture(QLabel* label, const std::filesystem::path& programFolder,
                        const QString& name, const QColor& fallback) {
  const QPixmap picture(QString::fromStdString((programFolder / "images").string()) + "/" + name);
  if (picture.isNull()) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, fallback);
    label->setPalette(palette);
    return;
  }
  label->setScaledContents(true);
  label->setPixmap(picture);
}

}  // namespace zm::trainer
