/*
 * Paints a fixed set of PNG files entirely from code. DrawPictures walks the list from
 * PictureSizes, finds the painter function for each file name in a map, and lets it draw on a
 * fresh image of the listed size. The painters share the colour constants and small helpers for
 * fills, edges and fonts; the two key tables also take the roots, grouped by the first letter of
 * their codes. Layouts are mostly in absolute pixels from the origin, so a picture's size and its
 * painter have to change together.
 */
#include "tools/zmdata/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <functional>
#include <map>

#include "tools/zmdata/debian_table.h"

namespace zm::data {
namespace {

const QColor kBlue(0x56, 0x84, 0xC9);
const QColor kPanel(0xE6, 0xE7, 0xE8);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kInk(0x1E, 0x28, 0xAC);
const QColor kDeepBlue(27, 70, 150);

QString Q(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

// Sized in pixels, not points, so that text keeps its place in the fixed layouts whatever the
// screen's resolution.
QFont Song(int pixels, bool bold = false) {
  QFont font("AR PL UMing CN");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void FillVertical(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// A pen is centred on the outline it follows, so the outline moves inward to keep the whole stroke
// within r. Width 2 insets every side by 1; width 1 insets the left and top by 0 and the right and
// bottom by 1, because Qt draws a one-pixel outline one pixel past the rectangle's width and
// height.
void Frame(QPainter& p, const QRect& r, const QColor& colour, int width) {
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
}

// A light panel background: the panel colour with a soft sheen and a thin blue edge.
void LightPanel(QPainter& p, const QRect& r) {
  FillVertical(p, r, kPanel.lighter(104), kPanel.darker(103));
  Frame(p, r, kBlue.lighter(130), 2);
}

// Text positions count from 0,0 rather than from r, so r must begin at the origin, as image.rect()
// does. Later layers cover earlier ones: the faint large character goes down first to stay behind
// the title, and the edge comes last.
void DrawSplash(QPainter& p, const QRect& r) {
  FillVertical(p, r, kTeal.lighter(125), kTeal.darker(125));
  p.setPen(QColor(255, 255, 255, 28));
  p.setFont(Song(150, true));
  p.drawText(r.adjusted(0, 0, -12, 0), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("郑"));
  p.setPen(Qt::white);
  p.setFont(Song(54, true));
  p.drawText(QRect(0, 70, r.width(), 70), Qt::AlignCenter, QStringLiteral("青禾学苑"));
  p.setFont(Song(20));
  p.drawText(QRect(0, 150, r.width(), 30), Qt::AlignCenter,
             QStringLiteral("郑码字根 · 编码 · 提速训练"));
  p.setPen(QPen(QColor(255, 255, 255, 160), 1));
  p.drawLine(110, 195, r.width() - 110, 195);
  p.setFont(Song(14));
  p.drawText(QRect(0, 250, r.width(), 24), Qt::AlignCenter,
             QStringLiteral("rootdrill　正在载入单元库……"));
  Frame(p, r, QColor(255, 255, 255, 90), 2);
}

void DrawMainBackground(QPainter& p, const QRect& r) {
  LightPanel(p, r);
  // Starts 2 pixels in and is 4 narrower than the panel, so the edge LightPanel has just drawn
  // stays visible around it.
  FillVertical(p, QRect(2, 2, r.width() - 4, 30), kBlue.lighter(150), kPanel);
  p.setPen(QColor(0x56, 0x84, 0xC9, 22));
  p.setFont(Song(300, true));
  p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("郑"));
}

void DrawItemBackground(QPainter& p, const QRect& r) {
  FillVertical(p, r, QColor(0xFA, 0xFB, 0xFD), QColor(0xEE, 0xF1, 0xF6));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kBlue.lighter(140), 2));
  p.setBrush(Qt::NoBrush);
  // Inset by half the pen's width, so the 2-pixel stroke is not cut off at the picture's border.
  p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 10, 10);
}

void DrawTitledPanel(QPainter& p, const QRect& r, int bandHeight) {
  LightPanel(p, r);
  FillVertical(p, QRect(2, 2, r.width() - 4, bandHeight), kBlue.lighter(115), kBlue.lighter(150));
}

void DrawHelpBackground(QPainter& p, const QRect& r) {
  DrawTitledPanel(p, r, 36);
  // 38 is the 2-pixel edge plus the 36-pixel band, and subtracting 40 leaves 2 for the bottom
  // edge: at a height of 497 the column runs from 38 to 495.
  FillVertical(p, QRect(2, 38, 170, r.height() - 40), kPanel.darker(104), kPanel.darker(108));
}

void DrawLookupBackground(QPainter& p, const QRect& r) {
  FillVertical(p, r, QColor(240, 241, 242), QColor(222, 224, 228));
  p.setPen(QColor(27, 70, 150, 30));
  p.setFont(Song(70, true));
  p.drawText(r, Qt::AlignCenter, QStringLiteral("郑码"));
}

void DrawIcon(QPainter& p, const QRect& r, const QColor& colour, const QString& glyph) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, colour.lighter(130));
  g.setColorAt(1, colour.darker(115));
  p.setBrush(g);
  // Nothing is painted outside this shape, so the 2-pixel margin and the corners keep the
  // transparency the image was filled with.
  p.drawRoundedRect(QRectF(r).adjusted(2, 2, -2, -2), 12, 12);
  p.setPen(Qt::white);
  p.setFont(Song(44, true));
  p.drawText(r, Qt::AlignCenter, glyph);
}

// The keyboard's three letter rows, as the key tables draw them.
const char* const kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

// Groups the roots under the upper-case form of their code's first letter, so a code starting with
// "q" lands under 'Q'; within a key they keep the table's order. Codes must be non-empty and begin
// with a lower-case letter. The pointers refer into `roots`, which has to outlive the map.
std::map<char, std::vector<const Root*>> RootsByKey(const RootsTable& roots) {
  std::map<char, std::vector<const Root*>> byKey;
  for (const Root& r : roots.roots()) byKey[static_cast<char>(r.code[0] - 'a' + 'A')].push_back(&r);
  return byKey;
}

// The CJK face with the Latin letters of a face that tells l, 1 and I apart, for codes.
QFont SongWithClearLatin(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono"),
                    QStringLiteral("AR PL UMing CN")});
  font.setPixelSize(pixels);
  return font;
}

// The largest face size, from `largest` down to `smallest` pixels, at which `fits` holds.
int LargestFitting(int largest, int smallest, const std::function<bool(int)>& fits) {
  // The loop ends before `smallest`, which is returned without being tested: when nothing fits,
  // the caller still gets a usable size and the content may run over.
  for (int pixels = largest; pixels > smallest; --pixels) {
    if (fits(pixels)) return pixels;
  }
  return smallest;
}

// A key's roots in a grid of equal cells, as large as the key lets them be and a little apart,
// so that the key is filled and no two roots touch.
void DrawRootsInKey(QPainter& p, const QRect& area, const QStringList& glyphs) {
  if (glyphs.isEmpty()) return;
  // Each column needs the glyph plus 3 pixels of space. At least one column is kept, since rowsAt
  // divides by this number.
  const auto columnsAt = [&](int pixels) { return std::max(1, area.width() / (pixels + 3)); };
  const auto rowsAt = [&](int pixels) {
    const int columns = columnsAt(pixels);
    return (static_cast<int>(glyphs.size()) + columns - 1) / columns;
  };
  // With 10 roots in an area of 50 × 117, 17 pixels gives 50 / 20 = 2 columns and 5 rows of 24,
  // which is 120 and too tall; 16 pixels gives 2 columns and 5 rows of 23, which is 115 and fits.
  const int pixels =
      LargestFitting(34, 12, [&](int px) { return rowsAt(px) * (px + 7) <= area.height(); });
  // No more columns than glyphs, so a few roots spread over the key's whole width instead of
  // crowding at its left.
  const int columns = std::min(columnsAt(pixels), static_cast<int>(glyphs.size()));
  const int cellW = area.width() / columns;
  const int cellH = pixels + 7;
  p.setFont(Song(pixels));
  for (int i = 0; i < glyphs.size(); ++i) {
    const QRect cell(area.left() + (i % columns) * cellW, area.top() + (i / columns) * cellH, cellW,
                     cellH);
    p.drawText(cell, Qt::AlignCenter, glyphs[i]);
  }
}

void DrawKeyTableRoots(QPainter& p, const QRect& r, const RootsTable& roots) {
  LightPanel(p, r);
  p.setPen(kInk);
  p.setFont(Song(20, true));
  p.drawText(QRect(0, 6, r.width(), 28), Qt::AlignCenter, QStringLiteral("郑码字根键位图（F3）"));
  const auto byKey = RootsByKey(roots);
  const int keyW = 54, keyH = 140, gap = 2;
  for (int row = 0; row < 3; ++row) {
    const QString letters = QString::fromLatin1(kRows[row]);
    // Each row is shifted 14 pixels to the right, like the staggered rows of a keyboard. The ten
    // keys of the first row end at 8 + 10 * 56 - 2 = 566 and the third row ends at 40 + 2 * 148 +
    // 140 = 476, both inside 576 × 486.
    const int left = 8 + row * 14;
    const int top = 40 + row * (keyH + 8);
    for (int k = 0; k < letters.size(); ++k) {
      const QRect key(left + k * (keyW + gap), top, keyW, keyH);
      FillVertical(p, key, Qt::white, kPanel.lighter(102));
      Frame(p, key, kBlue, 1);
      p.setPen(kBlue.darker(130));
      p.setFont(QFont("Liberation Sans", 13, QFont::Bold));
      p.drawText(key.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, letters[k]);
      QStringList glyphs;
      const auto it = byKey.find(letters[k].toLatin1());
      // A letter that starts no code has no entry in the map; its key is still drawn, without
      // roots.
      if (it != byKey.end()) {
        for (const Root* root : it->second) glyphs << Q(root->glyph);
      }
      p.setPen(kInk);
      DrawRootsInKey(p, key.adjusted(2, 20, -2, -3), glyphs);
    }
  }
}

void DrawKeyTableCodes(QPainter& p, const QRect& r, const RootsTable& roots) {
  LightPanel(p, r);
  p.setPen(kInk);
  p.setFont(Song(20, true));
  p.drawText(QRect(0, 6, r.width(), 28), Qt::AlignCenter, QStringLiteral("郑码字根代码表（F4）"));
  const auto byKey = RootsByKey(roots);
  const int rowH = 34, colW = 280;
  int index = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter, ++index) {
    // Two columns of 13 letters: 'A' to 'M' fill the left one, and 'N', index 13, starts the right
    // one at x = 8 + 284 = 292. The last row ends at 38 + 12 * 34 + 32 = 478, within the height of
    // 486.
    const QRect cell(8 + (index / 13) * (colW + 4), 38 + (index % 13) * rowH, colW, rowH - 2);
    p.fillRect(cell, index % 2 ? kPanel : QColor(0xF6, 0xF7, 0xF9));
    p.setPen(kBlue.darker(130));
    p.setFont(QFont("Liberation Sans", 15, QFont::Bold));
    p.drawText(cell.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString(QChar(letter)));
    QStringList entries;
    const auto it = byKey.find(letter);
    if (it != byKey.end()) {
      for (const Root* root : it->second)
        entries << Q(root->glyph) + QString::fromStdString(root->code);
    }
    p.setPen(kInk);
    const QRect text = cell.adjusted(24, 0, -2, 0);
    // As large as the key's entries let its lines be, every line whole within the cell.
    const auto linesAt = [&](int pixels) {
      const QFontMetrics metrics(SongWithClearLatin(pixels));
      const auto widthOf = [&metrics](const QString& line) {
        return metrics.horizontalAdvance(line);
      };
      return KeepEntriesWhole(entries, widthOf, text.width());
    };
    // The height needed is the number of lines, one more than the line breaks, times the font's
    // line spacing. It may exceed the text's 32 pixels by 2, the gap between rows, which leaves
    // 34.
    const int pixels = LargestFitting(20, 11, [&](int px) {
      return static_cast<int>(linesAt(px).count('\n') + 1) *
                 QFontMetrics(SongWithClearLatin(px)).lineSpacing() <=
             text.height() + 2;
    });
    p.setFont(SongWithClearLatin(pixels));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, linesAt(pixels));
  }
}

}  // namespace

// Fills lines greedily: an entry joins the last line if the result, space included, still fits,
// and otherwise starts a new one. An entry wider than `width` gets a line of its own, uncut. If
// `widthOf` counted characters and `width` were 7, "aa", "bbb", "cccc" would become "aa bbb" and
// "cccc". No entries give an empty string.
QString KeepEntriesWhole(const QStringList& entries,
                         const std::function<int(const QString&)>& widthOf, int width) {
  QStringList lines;
  for (const QString& entry : entries) {
    if (!lines.isEmpty() && widthOf(lines.back() + " " + entry) <= width) {
      lines.back() += " " + entry;
    } else {
      lines << entry;
    }
  }
  return lines.join('\n');
}

const std::vector<PictureSize>& PictureSizes() {
  // Each name here needs a painter of the same name in DrawPictures, where the lookup throws for
  // an unknown one.
  static const std::vector<PictureSize> sizes{
      {"splash.png", 464, 307},          {"main_background.png", 793, 532},
      {"item_background.png", 401, 224}, {"setup_background.png", 402, 300},
      {"help_background.png", 776, 497}, {"lookup_background.png", 196, 93},
      {"rootdrill.png", 64, 64},         {"codepeek.png", 64, 64},
      {"keytable1.png", 576, 486},       {"keytable2.png", 576, 486},
      {"keytable1@2x.png", 1152, 972},   {"keytable2@2x.png", 1152, 972},
  };
  return sizes;
}

void DrawPictures(const std::filesystem::path& imagesDir, const RootsTable& roots) {
  // The lambdas for the key tables hold `roots` by reference, which is enough because the map
  // lives only during this call.
  const std::map<std::string, std::function<void(QPainter&, const QRect&)>> painters{
      {"splash.png", DrawSplash},
      {"main_background.png", DrawMainBackground},
      {"item_background.png", DrawItemBackground},
      {"setup_background.png", [](QPainter& p, const QRect& r) { DrawTitledPanel(p, r, 34); }},
      {"help_background.png", DrawHelpBackground},
      {"lookup_background.png", DrawLookupBackground},
      {"rootdrill.png",
       [](QPainter& p, const QRect& r) { DrawIcon(p, r, kBlue, QStringLiteral("郑")); }},
      {"codepeek.png",
       [](QPainter& p, const QRect& r) { DrawIcon(p, r, kTeal, QStringLiteral("查")); }},
      {"keytable1.png", [&](QPainter& p, const QRect& r) { DrawKeyTableRoots(p, r, roots); }},
      {"keytable2.png", [&](QPainter& p, const QRect& r) { DrawKeyTableCodes(p, r, roots); }},
      // Drawn anew at twice the size, not enlarged, so the full-screen layouts show them sharp.
      {"keytable1@2x.png",
       [&](QPainter& p, const QRect& r) {
         // The painter doubles all coordinates while the rectangle is halved, 1152 × 972 to 576 ×
         // 486, so the layout constants of the ordinary table serve unchanged.
         p.scale(2, 2);
         DrawKeyTableRoots(p, QRect(r.topLeft(), r.size() / 2), roots);
       }},
      {"keytable2@2x.png",
       [&](QPainter& p, const QRect& r) {
         p.scale(2, 2);
         DrawKeyTableCodes(p, QRect(r.topLeft(), r.size() / 2), roots);
       }},
  };
  std::filesystem::create_directories(imagesDir);
  for (const PictureSize& picture : PictureSizes()) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the icons do not paint all of theirs.
    image.fill(Qt::transparent);
    {
      // The block ends the painter before the image is saved, so that all drawing is finished by
      // then.
      QPainter painter(&image);
      painters.at(picture.fileName)(painter, image.rect());
    }
    const std::filesystem::path path = imagesDir / picture.fileName;
    // Written under a temporary name in the same directory and then renamed, so a failed save does
    // not leave a half-written picture under the real name. The format is passed to save
    // explicitly because the suffix ".tmp" does not tell it.
    const std::filesystem::path temp = imagesDir / (picture.fileName + ".tmp");
    if (!image.save(QString::fromStdString(temp.string()), "PNG")) {
      throw DataError("cannot write " + path.string());
    }
    std::filesystem::rename(temp, path);
  }
}

}  // namespace zm::data
