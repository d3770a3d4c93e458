#pragma once
// Which installed faces really draw a text: a face name maps to several faces, and a character
// the first lacks comes from the next.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

namespace zm::test {

// The families whose glyphs draw text in this font, each once, in lower case and without the
// region ("AR PL UMing CN" gives "ar pl uming").
inline QStringList DrawingFamilies(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // Qt may hand a substitute's name back in lower case.
    QString family = run.rawFont().familyName().toLower();
    for (const QString region : {" cn", " tw"})
      if (family.endsWith(region)) family.chop(3);
    if (!families.contains(family)) families << family;
  }
  return families;
}

}  // namespace zm::test
