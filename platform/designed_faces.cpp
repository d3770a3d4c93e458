#include "platform/designed_faces.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include "platform/root_font.h"

namespace zm {

void InstallDesignedFaces() {
  const QStringList ming = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")};
  // Inconsolata's Latin letters are half an em wide and its lines an em high, as 宋体's are, so
  // the windows laid out for 宋体 keep their text in place.
  QFont::insertSubstitutions(kSongFace, QStringList{QStringLiteral("Inconsolata")} + ming);
  // A sans face for the lower-case display, with Arial's line height; wider than Arial.
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             QStringList{QStringLiteral("DejaVu Sans Mono")} + ming);
  QFont::insertSubstitutions(QStringLiteral("隶书"),
                             {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW")});
  QFont ui = QApplication::font();
  ui.setFamilies({kUiFace});
  // Without a class name this also replaces the fonts a desktop theme gives menus and boxes.
  QApplication::setFont(ui);
}

}  // namespace zm
