#include "lookup/ui/program_pictures.h"

#include <QFont>
#include <QPainter>

#include "platform/root_font.h"

namespace zm {

QPixmap LoadPicture(const std::filesystem::path& programFolder, const char* name) {
  return QPixmap(QString::fromStdString((programFolder / "images" / name).string()));
}

QIcon ProgramIcon(const std::filesystem::path& programFolder) {
  const QPixmap picture = LoadPicture(programFolder, "codepeek.png");
  if (!picture.isNull()) return QIcon(picture);
  QPixmap drawn(64, 64);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(27, 70, 150));
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  QFont font(kSongFace);
  font.setPixelSize(44);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(drawn.rect(), Qt::AlignCenter, QStringLiteral("郑"));
  return QIcon(drawn);
}

}  // namespace zm
