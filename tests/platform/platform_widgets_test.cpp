// The platform services that work without a window system: faces, the root font, dragging.

#include <QApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>

#include "platform/designed_faces.h"
#include "platform/root_font.h"
#include "platform/window_drag.h"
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
  void designedFacesAreMappedToInstalledFonts() {
    InstallDesignedFaces();
    QVERIFY(QFontInfo(QFont(QStringLiteral("宋体")))
                .family()
                .startsWith(QStringLiteral("AR PL UMing")));
    QVERIFY(
        QFontInfo(QFont(QStringLiteral("隶书"))).family().startsWith(QStringLiteral("AR PL UKai")));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
  }

  void rootCharactersGetTheRootFaceAndTheRestSongTi() {
    // Each UTF-16 value and whether it gets the root face. 0xD840 0xDC89 is 𠂉 (U+20089), a root
    // beyond the basic plane that the 宋体 substitutes draw: its halves lie inside the root
    // range, yet it is no root face's character.
    const QList<QPair<char16_t, bool>> characters = {
        {u'a', false},   {u'郑', false},  {0xAAA1, false}, {0xAAA2, true},
        {0xD840, false}, {0xDC89, false}, {0xE000, true},  {0xE3F5, true},
        {0xFF00, true},  {0xFF01, false}, {0xFF1A, false}};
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
