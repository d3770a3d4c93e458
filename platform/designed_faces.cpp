#include "platform/designed_faces.h"

#include <QFont>
#include <QStringList>

#include "platform/root_font.h"

namespace zm {

void InstallDesignedFaces() {
  QFont::insertSubstitutions(kSongFace,
                             {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")});
  QFont::insertSubstitutions(QStringLiteral("隶书"),
                             {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}

}  // namespace zm
