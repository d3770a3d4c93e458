/*
 * Builds a contact sheet of root glyphs in two steps. RootSheetEntries turns the roots table into
 * a flat list, pairing each glyph with its root's code and an example character; DrawRootSheet
 * lays that list out in a grid of twelve columns and saves it as a PNG. The order of the list is
 * the order of the cells, left to right and then down.
 */
#include "tools/zmdata/root_sheet.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <set>

#include "tools/zmdata/source_file.h"

namespace zm::data {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Labels a glyph by its first code point, in at least four upper-case hex digits: 水 becomes
// "U+6C34". An empty glyph gives an empty label.
QString CodePoint(const std::string& glyph) {
  const QList<uint> points = Q(glyph).toUcs4();
  return points.isEmpty() ? QString()
                          : QStringLiteral("U+%1").arg(points[0], 4, 16, QChar('0')).toUpper();
}

QFont Face(const QStringList& families, int pixels) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

std::vector<RootSheetEntry> RootSheetEntries(
    const RootsTable& roots, const std::map<std::string, Decomposition>& decompositions,
    const std::vector<std::string>& ranked) {
  // Each glyph's characters, most frequent first, then the rest in the table's order.
  std::map<std::string, std::string> example;
  const auto note = [&](const std::string& character) {
    const auto it = decompositions.find(character);
    if (it == decompositions.end()) return;
    // emplace leaves an existing entry alone, so the first character noted for a glyph stays its
    // example. That is why the ranked characters have to be noted before the others.
    for (const RootUse& use : it->second.roots) example.emplace(use.glyph, character);
  };
  for (const std::string& c : ranked) note(c);
  for (const auto& [c, d] : decompositions) note(c);

  std::vector<RootSheetEntry> entries;
  for (const Root& root : roots.roots()) {
    // A similar form gets an entry of its own, right after its root's glyph and with the same
    // code, but with its own example.
    std::vector<std::string> glyphs = {root.glyph};
    glyphs.insert(glyphs.end(), root.similar.begin(), root.similar.end());
    for (const std::string& g : glyphs) {
      const auto it = example.find(g);
      entries.push_back({g, root.code, it == example.end() ? std::string() : it->second});
    }
  }
  return entries;
}

void DrawRootSheet(const std::filesystem::path& png, const std::filesystem::path& rootFace,
                   const std::vector<RootSheetEntry>& entries) {
  // The face has to be registered before any text is drawn, since the fonts below ask for it by
  // family name. Qt reports failure with a negative id.
  if (QFontDatabase::addApplicationFont(Q(rootFace.string())) < 0) {
    throw DataError("cannot load the root face " + rootFace.string());
  }
  // As the programs draw roots: the root face first, what it lacks from 宋体's face.
  const QStringList faces = {QStringLiteral("DUDA"), QStringLiteral("AR PL UMing CN")};
  constexpr int kColumns = 12, kCellWidth = 96, kCellHeight = 132, kMargin = 16;
  // Rounded up so that a last, partly filled row gets its space: 13 entries make (13 + 11) / 12 =
  // 2 rows.
  const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
  QImage sheet(kMargin * 2 + kColumns * kCellWidth, kMargin * 2 + rows * kCellHeight,
               QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const RootSheetEntry& e = entries[i];
    const QRect cell(kMargin + static_cast<int>(i % kColumns) * kCellWidth,
                     kMargin + static_cast<int>(i / kColumns) * kCellHeight, kCellWidth,
                     kCellHeight);
    p.setPen(QColor(0xCC, 0xCC, 0xCC));
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    // The glyph in its em square, so that a shape that fills too little of it shows.
    const QRect em(cell.left() + (kCellWidth - 64) / 2, cell.top() + 6, 64, 64);
    p.setPen(QColor(0xE8, 0xB0, 0xB0));
    p.drawRect(em);
    p.setPen(Qt::black);
    p.setFont(Face(faces, 64));
    p.drawText(em, Qt::AlignCenter, Q(e.glyph));
    p.setPen(QColor(0x33, 0x55, 0x99));
    p.setFont(Face({QStringLiteral("DejaVu Sans Mono")}, 12));
    p.drawText(QRect(cell.left(), cell.top() + 74, kCellWidth, 16), Qt::AlignCenter,
               CodePoint(e.glyph) + QStringLiteral(" ") + Q(e.code));
    p.setPen(Qt::black);
    p.setFont(Face(faces, 26));
    p.drawText(QRect(cell.left(), cell.top() + 94, kCellWidth, 34), Qt::AlignCenter, Q(e.example));
  }
  // The painter is still in scope here, so it is ended by hand before the image is saved.
  p.end();
  std::filesystem::create_directories(png.parent_path());
  if (!sheet.save(Q(png.string()), "PNG")) throw DataError("cannot write " + png.string());
}

}  // namespace zm::data
