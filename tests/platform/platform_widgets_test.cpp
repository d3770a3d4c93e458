// The platform services that work without a window system: faces, Qt's translations, the root
// font, dragging.

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>

#include "platform/designed_faces.h"
#include "platform/qt_translations.h"
#include "platform/root_font.h"
#include "platform/window_drag.h"
#include "tests/support/drawn_faces.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_support.h"

namespace zm {
namespace {

QString FaceAt(QTextDocument& document, int position) {
  QTextCursor cursor(&document);
  cursor.setPosition(position);
  cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
  const QStringList families = cursor.charFormat().fontFamilies().toStringList();
  return families.isEmpty() ? QString() : families.front();
}

// Pixels inked in one of two characters' pictures and not in the other, drawn on one baseline
// and moved sideways to match best: how far apart a reader sees them.
int DifferingInk(const QFont& font, QChar a, QChar b) {
  const auto picture = [&font](QChar c) {
    QImage image(4 * font.pixelSize(), 3 * font.pixelSize(), QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(font.pixelSize(), 2 * font.pixelSize(), QString(c));
    return image;
  };
  const QImage first = picture(a);
  const QImage second = picture(b);
  const int reach = font.pixelSize() / 2;
  int fewest = first.width() * first.height();
  for (int shift = -reach; shift <= reach; ++shift) {
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
      for (int x = reach; x < first.width() - reach; ++x) {
        const bool inkA = qGray(first.pixel(x, y)) < 128;
        const bool inkB = qGray(second.pixel(x + shift, y)) < 128;
        differing += inkA != inkB;
      }
    }
    fewest = std::min(fewest, differing);
  }
  return fewest;
}

// A widget that starts a window drag from every press, as the strips' backgrounds do.
class DragHandle : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void mousePressEvent(QMouseEvent* event) override { StartWindowDrag(this, *event); }
};

// Starts drags from the application's event filter, as a window that watches all its
// widgets' presses in one place does.
class PressWatcher : public QObject {
 public:
  int presses = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
      ++presses;
      StartWindowDrag(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    }
    return false;
  }
};

class PlatformWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallDesignedFaces(); }

  void designedFacesTellLowerCaseLTheDigitOneAndCapitalIApart() {
    // The sizes codes are shown at: the hints, the code boxes, the answer box at 21 points.
    for (const QString& face : {kSongFace, QStringLiteral("Arial")}) {
      for (const int pixels : {12, 16, 28}) {
        QFont font(face);
        font.setPixelSize(pixels);
        for (const auto& [a, b] : {std::pair{'l', '1'}, {'l', 'I'}, {'1', 'I'}}) {
          // A stroke's length of ink apart at least: AR PL UMing's l and 1, or Liberation
          // Sans's l and I, differ by a pixel or two.
          const int apart = DifferingInk(font, QLatin1Char(a), QLatin1Char(b));
          QVERIFY2(apart * 10 >= pixels * 4, qPrintable(QStringLiteral("%1 %2 px: %3 and %4 differ "
                                                                       "in %5 pixels")
                                                            .arg(face)
                                                            .arg(pixels)
                                                            .arg(a)
                                                            .arg(b)
                                                            .arg(apart)));
        }
      }
    }
  }

  void designedFacesDrawChineseInTheirCjkFace() {
    const QList<QPair<QString, QString>> faces = {
        {kSongFace, QStringLiteral("ar pl uming")},
        {QStringLiteral("Arial"), QStringLiteral("ar pl uming")},
        {QStringLiteral("隶书"), QStringLiteral("ar pl ukai")}};
    for (const auto& [face, cjk] : faces) {
      QCOMPARE(test::DrawingFamilies(QFont(face), QStringLiteral("郑码")), QStringList{cjk});
      // The Latin letters are another face's, unless the face shows no codes.
      const QStringList latin = test::DrawingFamilies(QFont(face), QStringLiteral("lkel"));
      QCOMPARE(latin.size(), 1);
      QCOMPARE(latin.front() == cjk, face == QStringLiteral("隶书"));
    }
  }

  void qtsMessageBoxesSpeakChinese() {
    QVERIFY(InstallQtTranslations(*qApp));
    // The boxes both programs show: errors and warnings with their one button, and questions.
    const std::vector<test::ShownBox> boxes = test::AnswerMessageBoxes(
        [] {
          QMessageBox::critical(nullptr, QStringLiteral("codepeek"), QStringLiteral("错误"));
          QMessageBox::warning(nullptr, QStringLiteral("codepeek"), QStringLiteral("警告"));
          QMessageBox::question(nullptr, QStringLiteral("  青禾学苑"), QStringLiteral("问题"),
                                QMessageBox::Yes | QMessageBox::No);
        },
        QMessageBox::No);
    QCOMPARE(boxes.size(), 3u);
    for (const test::ShownBox& box : boxes) {
      for (const QString& button : box.buttons)
        QVERIFY2(test::SpeaksChinese(button), qPrintable(box.text + QStringLiteral(": ") + button));
    }
    QCOMPARE(boxes.back().buttons.size(), 2);
  }

  void rootCharactersGetTheRootFaceAndTheRestSongTi() {
    // Each UTF-16 value and whether it gets the root face. 0xD840 0xDC89 is 𠂉 (U+20089): the
    // halves of a character beyond the basic plane lie inside the root range.
    const QList<QPair<char16_t, bool>> characters = {
        {u'a', false},  {u'郑', false},  {0xAAA1, false}, {0xAAA2, true},
        {0xD840, true}, {0xDC89, true},  {0xE000, true},  {0xE3F5, true},
        {0xFF00, true}, {0xFF01, false}, {0xFF1A, false}};
    QString text;
    for (const auto& c : characters) text += QChar(c.first);
    QTextDocument document;
    // Two paragraphs, the second starting with a run of roots, and a face set before.
    document.setPlainText(text + QStringLiteral("\n") + QChar(0xE001) + QChar(0xE002) +
                          QStringLiteral("b"));
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat earlier;
    earlier.setFontFamilies({QStringLiteral("DUDA")});
    earlier.setFontPointSize(21);
    all.mergeCharFormat(earlier);

    ApplyRootFont(document);

    for (int i = 0; i < characters.size(); ++i) {
      QCOMPARE(FaceAt(document, i), characters[i].second ? kRootFace : kSongFace);
    }
    const int second = document.lastBlock().position();
    QCOMPARE(FaceAt(document, second), kRootFace);
    QCOMPARE(FaceAt(document, second + 1), kRootFace);
    QCOMPARE(FaceAt(document, second + 2), kSongFace);
    // Only the face changes.
    QTextCursor last(&document);
    last.setPosition(second + 3);
    QCOMPARE(last.charFormat().fontPointSize(), 21.0);
  }

  void aMissingRootFontFileIsFine() {
    test::TempDir folder;
    QVERIFY(!RegisterRootFont(folder.path()));
    // Any usable TrueType file in its place is taken.
    std::filesystem::copy_file("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                               folder / "duda.ttf");
    QVERIFY(RegisterRootFont(folder.path()));
    // 宋体 text draws the root glyphs its own face lacks with the root face.
    QVERIFY(QFont::substitutes(kSongFace).back().compare(kRootFace, Qt::CaseInsensitive) == 0);
  }

  void theWindowFollowsTheMouseWithAnyButtonUntilReleased() {
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 200, 80);
    auto* handle = new DragHandle(&window);
    handle->setGeometry(0, 0, 200, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();

    QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(handle, QPoint(40, 30));
    QTRY_COMPARE(window.pos(), start + QPoint(30, 20));
    QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, QPoint(40, 30));
    const QPoint dropped = window.pos();
    QTest::mouseMove(handle, QPoint(5, 5));
    QTest::qWait(20);
    QCOMPARE(window.pos(), dropped);
  }

  void aDragStartedFromAnApplicationFilterIsOneDrag() {
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 200, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PressWatcher watcher;
    qApp->installEventFilter(&watcher);
    const QPoint start = window.pos();
    QTest::mousePress(&window, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(&window, QPoint(15, 30));
    QTRY_COMPARE(window.pos(), start + QPoint(5, 20));
    QTest::mouseRelease(&window, Qt::MiddleButton, Qt::NoModifier, QPoint(15, 30));
    qApp->removeEventFilter(&watcher);
    QVERIFY(watcher.presses >= 1);
  }
};

}  // namespace
}  // namespace zm

QTEST_MAIN(zm::PlatformWidgetsTest)
#include "platform_widgets_test.moc"
