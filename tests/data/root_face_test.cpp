// The root face the build made, seen through Qt's own font machinery as the programs see it:
// every root glyph the data set shows is drawn by DUDA or by 宋体, and DUDA's glyphs are real,
// distinct shapes.

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "common/scrambler.h"
#include "platform/designed_faces.h"
#include "platform/root_font.h"
#include "tools/zmdata/roots_table.h"

namespace zm {
namespace {

const std::filesystem::path kProgramDir = ZM_PROGRAM_DIR;
const std::filesystem::path kDataSrc = ZM_DATA_SRC;

// Where each root character was found, for the message of one that no face draws.
using Found = std::map<char32_t, std::string>;

void AddCharacters(Found& found, const QString& text, const std::string& where) {
  for (const char32_t c : text.toUcs4()) {
    // Brackets and punctuation around similar forms are no roots.
    if (c < 0x2E80 || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF)) continue;
    found.emplace(c, where);
  }
}

QString FromCp936(std::string_view bytes) { return QString::fromStdString(Cp936ToUtf8(bytes)); }

// A glyph as the learner sees it at a small size, to tell shapes apart by their ink.
// Drawn in the em square, so that two glyphs are compared where they stand.
QImage Ink(const QRawFont& font, quint32 glyph) {
  const int em = static_cast<int>(font.pixelSize());
  QImage image(em, em, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(0, font.ascent());
  painter.fillPath(font.pathForGlyph(glyph), Qt::black);
  return image;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 96) ++differing;
    }
  }
  return differing;
}

// The separate pieces of ink of a drawn glyph (pixels touching at a side or a corner are one
// piece), each as its number of pixels.
std::vector<int> InkPieces(const QImage& image) {
  const int width = image.width();
  const int height = image.height();
  std::vector<bool> seen(static_cast<std::size_t>(width) * height, false);
  const auto inked = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 96; };
  std::vector<int> pieces;
  std::vector<QPoint> stack;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (seen[y * width + x] || !inked(x, y)) continue;
      seen[y * width + x] = true;
      stack.assign(1, QPoint(x, y));
      int size = 0;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        ++size;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = p.x() + dx;
            const int ny = p.y() + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (seen[ny * width + nx] || !inked(nx, ny)) continue;
            seen[ny * width + nx] = true;
            stack.emplace_back(nx, ny);
          }
        }
      }
      pieces.push_back(size);
    }
  }
  return pieces;
}

class RootFaceTest : public QObject {
  Q_OBJECT

  QRawFont duda_;
  QRawFont song_;

  bool Draws(const QRawFont& font, char32_t c) const {
    if (!font.supportsCharacter(c)) return false;
    const QString text = QString::fromUcs4(&c, 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    return glyphs.size() == 1 && glyphs[0] != 0 && !font.pathForGlyph(glyphs[0]).isEmpty();
  }

 private slots:
  void initTestCase() {
    InstallDesignedFaces();
    QVERIFY(RegisterRootFont(kProgramDir));
    QVERIFY(QFontDatabase::families().contains(kRootFace));
    QFont song(kSongFace);
    song.setPixelSize(48);
    song_ = QRawFont::fromFont(song, QFontDatabase::SimplifiedChinese);
    QVERIFY(song_.familyName().startsWith(QStringLiteral("AR PL UMing")));
    duda_ = QRawFont(QString::fromStdString((kProgramDir / "duda.ttf").string()), 48);
    QVERIFY(duda_.isValid());
    QCOMPARE(duda_.familyName(), kRootFace);
  }

  void everyRootGlyphOfTheDataSetIsDrawnByDudaOrSongTi() {
    Found roots;
    const data::RootsTable table = data::RootsTable::Read(kDataSrc / "roots.txt");
    for (const data::Root& root : table.roots()) {
      AddCharacters(roots, QString::fromStdString(root.glyph), "roots.txt");
      for (const std::string& form : root.similar) {
        AddCharacters(roots, QString::fromStdString(form), "roots.txt");
      }
    }

    ScramblerState state;
    const std::optional<std::string> decomp = ReadScrambled(state, kProgramDir / "data/zmcz.en");
    QVERIFY(decomp);
    DecompTable decompositions;
    decompositions.LoadFromText(*decomp);
    QVERIFY(decompositions.EntryCount() > 5000);
    int lines = 0, notes = 0;
    for (char32_t c = 0x4E00; c <= 0x9FA3; ++c) {
      const std::string character = Utf8ToCp936(QString::fromUcs4(&c, 1).toStdString());
      const DecompEntry* entry = decompositions.DecompOf(character);
      if (!entry) continue;
      ++lines;
      // A note stands where the roots would; it is text, which 宋体 draws as any other.
      if (entry->IsNote()) {
        ++notes;
        continue;
      }
      AddCharacters(roots, FromCp936(entry->roots), "zmcz.en, " + Cp936ToUtf8(character));
    }
    QCOMPARE(static_cast<std::size_t>(lines), decompositions.EntryCount());
    QVERIFY(notes > 0);

    const std::optional<std::string> user = ReadScrambled(state, ZM_DEFAULT_DOCUMENT);
    QVERIFY(user);
    pugi::xml_document document;
    const std::string utf8 = Cp936ToUtf8(*user);
    QVERIFY(document.load_buffer(utf8.data(), utf8.size()));
    int rootItems = 0;
    for (const char* unit : {"笔画", "第一主根", "第二主根", "副根", "第一二主根", "全部字根"}) {
      const pugi::xml_node lib =
          document.document_element().child("Libs").find_child_by_attribute("Lib", "LibName", unit);
      QVERIFY2(lib, unit);
      for (const pugi::xml_node item : lib.children()) {
        AddCharacters(roots, QString::fromUtf8(item.attribute("c").value()),
                      std::string("unit ") + unit);
        ++rootItems;
      }
    }
    QVERIFY(rootItems > 200);

    QStringList faceless;
    int byDuda = 0;
    for (const auto& [c, where] : roots) {
      const bool duda = Draws(duda_, c);
      byDuda += duda;
      if (!duda && !Draws(song_, c)) {
        faceless << QString::fromUcs4(&c, 1) + QStringLiteral(" U+%1 (").arg(c, 4, 16, QChar('0')) +
                        QString::fromStdString(where) + ')';
      }
      // A root shape of the user-defined area is DUDA's alone.
      if (c >= 0xE000 && c <= 0xE765 && !duda) faceless << QStringLiteral("U+%1").arg(c, 4, 16);
    }
    QVERIFY2(faceless.isEmpty(), qPrintable(faceless.join(' ')));
    QVERIFY(byDuda > 0);
  }

  // A pane with the root font, as the programs lay it out: a root beyond the basic plane that
  // DUDA lacks (𠂉, drawn by 宋体), one DUDA has (𱏹), a shape of the user-defined area and a
  // plain character each come out as a real glyph, none as a blank or a box.
  void aRootFontPaneDrawsEveryRootWithAGlyph() {
    const QString text = QStringLiteral("𠂉𱏹") + QChar(0xE000) + QStringLiteral("郑");
    QTextDocument document;
    document.setPlainText(text);
    ApplyRootFont(document);
    // Laid out with the faces ApplyRootFont gave each run of the text.
    QTextLayout layout(text);
    layout.setFormats(document.firstBlock().textFormats());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QRawFont font = run.rawFont();
      for (const quint32 glyph : run.glyphIndexes()) {
        QVERIFY2(glyph != 0 && !font.pathForGlyph(glyph).isEmpty(), qPrintable(font.familyName()));
        ++glyphs;
      }
    }
    QCOMPARE(glyphs, 4);
  }

  void everyDudaGlyphIsAShapeOfItsOwn() {
    std::vector<std::pair<char32_t, QImage>> shapes;
    for (char32_t c = 0x20; c <= 0x3FFFF; ++c) {
      if (!duda_.supportsCharacter(c)) continue;
      const QList<quint32> glyphs = duda_.glyphIndexesForString(QString::fromUcs4(&c, 1));
      QCOMPARE(glyphs.size(), 1);
      QVERIFY2(!duda_.pathForGlyph(glyphs[0]).isEmpty(),
               qPrintable(QStringLiteral("U+%1 is empty").arg(c, 4, 16)));
      shapes.emplace_back(c, Ink(duda_, glyphs[0]));
    }
    QVERIFY(shapes.size() >= 7);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      for (std::size_t j = i + 1; j < shapes.size(); ++j) {
        QVERIFY2(DifferingPixels(shapes[i].second, shapes[j].second) >= 20,
                 qPrintable(QStringLiteral("U+%1 and U+%2 look alike")
                                .arg(shapes[i].first, 4, 16)
                                .arg(shapes[j].first, 4, 16)));
      }
    }
  }

  // A region that runs a little past the stroke it keeps takes a fleck of the next stroke with
  // it: a piece of ink standing apart, far smaller than any dot of a shape.
  void noComposedShapeHoldsAFleckOfAnotherStroke() {
    const QString path = QString::fromStdString((kProgramDir / "duda.ttf").string());
    for (const int size : {48, 96}) {
      const QRawFont font(path, size);
      QVERIFY(font.isValid());
      const int fleck = size * size / 1000;
      int shapes = 0;
      for (char32_t c = 0xE000; c <= 0xE765; ++c) {
        if (!font.supportsCharacter(c)) continue;
        ++shapes;
        const quint32 glyph = font.glyphIndexesForString(QString::fromUcs4(&c, 1)).value(0);
        for (const int piece : InkPieces(Ink(font, glyph))) {
          QVERIFY2(piece > fleck,
                   qPrintable(QStringLiteral("U+%1 at %2 px holds a fleck of %3 pixels")
                                  .arg(c, 4, 16)
                                  .arg(size)
                                  .arg(piece)));
        }
      }
      QVERIFY(shapes > 0);
    }
  }
};

}  // namespace
}  // namespace zm

QTEST_MAIN(zm::RootFaceTest)
#include "root_face_test.moc"
