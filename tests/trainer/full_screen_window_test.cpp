// The full-screen layouts on a 1920 × 1080 screen, offscreen: the main panel and the panels that
// take its place grow to the screen with every pane and face by one factor, and the window
// layout shows them as designed again.

#include <QChart>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <filesystem>
#include <map>
#include <utility>

#include "tests/trainer/window_program.h"
#include "trainer/ui/history_chart.h"

namespace zm::trainer {
namespace {

// Drives the real window with keys and compares what it shows before and after a change of layout.
// Each test opens its own WindowProgram on this document, which starts in layout 1, and F5 then
// leads through 2 and 0 back to 1. Measure records the place, size and face of the named widgets,
// so that a later measurement can be held against the designed one. The three items of the unit
// make a test of six presentations, which the running-test case counts on.
const char* const kDocument =
    "<?xml version=\"1.0\"?>"
    "<User StatusName=\"Train\" Score=\"0\" Date=\"2024-01-01\" HotKey=\"120\" "
    "ShowSimilarRoot=\"0\" WindowsLayout=\"1\" "
    "AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"0\"><Libs>"
    "<Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\"><I c=\"一\" m=\"a\" t=\"BB8\"/><I c=\"丨\" "
    "m=\"i\" t=\"BB8\"/><I c=\"丿\" m=\"m\" t=\"BB8\"/></Lib>"
    "</Libs><Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"/></User>";

// Panes of the main panel and of each panel that takes its place, and the faces they show.
const char* const kPanels[] = {"PanelMain", "PanelSelectLibs", "PanelSetup", "PanelTestResult"};
const char* const kPanes[] = {"LabelStatusName",
                              "LabelLibName",
                              "LabelTotalTimeCaption",
                              "LabelTotalTime",
                              "SpeedButtonTrain",
                              "SpeedButtonQuit",
                              "EditLookup",
                              "PanelText",
                              "ImageText",
                              "RichEditC",
                              "PanelM",
                              "EditInput",
                              "LabelPrompt",
                              "RichEditAssociate",
                              "RichEditExample",
                              "ListBox1",
                              "PanelZmTable",
                              "Imagezm1",
                              "PanelTest",
                              "RichEditTest",
                              "Panel1",
                              "PanelTestInfo",
                              "LabelTestTime",
                              "MemoHelp",
                              "RadioButton0",
                              "SpeedButtonOk",
                              "ImageSetup",
                              "HotKey",
                              "SpeedButton3",
                              "PageControlHistory",
                              "Chart",
                              "RichEditTestHistory",
                              "SpeedButton6"};

struct Shown {
  QRect geometry;  // in its panel, or the panel's own size
  double fontPixels;
};

// A font set in points has no pixel size (Qt returns -1), so its points are converted at 72 to the
// inch: 9 points at 96 dpi are 12 pixels. This lets both kinds of font be compared by one factor.
double Pixels(const QWidget* widget) {
  const QFont font = widget->font();
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * widget->logicalDpiY() / 72;
}

// The result is keyed by object name. A pane that isn't found, or lies in none of the panels, gets
// no entry, while the panels themselves must exist because their size is read at once.
std::map<QString, Shown> Measure(TFormMain& main) {
  std::map<QString, Shown> shown;
  std::vector<QWidget*> panels;
  for (const char* name : kPanels) {
    auto* panel = main.findChild<QWidget*>(name);
    panels.push_back(panel);
    // The panel's own position is left out, since it is centred rather than scaled; an origin of
    // zero stays zero under any factor.
    shown[name] = {QRect(QPoint(), panel->size()), Pixels(panel)};
  }
  for (const char* name : kPanes) {
    auto* pane = main.findChild<QWidget*>(name);
    if (pane == nullptr) continue;
    for (QWidget* panel : panels) {
      // mapTo needs an ancestor as its target. It adds up the offsets of all parents in between,
      // so a pane nested several levels deep is still measured from its panel's corner.
      if (!panel->isAncestorOf(pane)) continue;
      shown[name] = {QRect(pane->mapTo(panel, QPoint()), pane->size()), Pixels(pane)};
    }
  }
  return shown;
}

// Places, sizes and fonts are rounded to whole pixels when scaled, so a difference of one pixel is
// accepted.
bool Near(double actual, double expected) { return std::abs(actual - expected) <= 1.0; }

class FullScreenWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theFullScreenLayoutsScaleThePanelsAndTheWindowLayoutKeepsThemAsDesigned() {
    WindowProgram p(kDocument);
    QCOMPARE(p.main->screen()->geometry(), QRect(0, 0, 1920, 1080));
    const std::map<QString, Shown> designed = Measure(*p.main);
    // Guards the comparisons below: they run over the names in this map, so a renamed or moved
    // pane would otherwise drop out of the test unnoticed.
    QCOMPARE(designed.size(), std::size(kPanels) + std::size(kPanes));
    QCOMPARE(designed.at("PanelMain").geometry.size(), QSize(793, 532));
    QCOMPARE(designed.at("RichEditC").fontPixels, 37);
    // The chart's faces are its own, not its widget's.
    const QFont designedTitle = p.main->Chart->chart()->titleFont();

    // F5: layout 2, the screen's size; F5 again: layout 0, the work area, maximised.
    for (const int layout : {2, 0}) {
      p.Key(Qt::Key_F5);
      QCOMPARE(p.main->Core().Settings().WindowsLayout(), layout);
      QCOMPARE(p.main->size(), QSize(1920, 1080));
      // The panel takes the share of the screen it takes of the designed 968 × 577 window.
      const double factor = 1080.0 / 577;
      QCOMPARE(p.main->PanelMain->size(), QSize(static_cast<int>(std::lround(793 * factor)),
                                                static_cast<int>(std::lround(532 * factor))));
      QCOMPARE(p.main->PanelMain->geometry().center(), p.main->rect().center());
      QVERIFY2(!p.main->PanelMain->geometry().intersects(p.main->LabelClock->geometry()),
               "the clock keeps its corner below the panel");

      const QFont title = p.main->Chart->chart()->titleFont();
      QVERIFY(Near(title.pixelSize(), designedTitle.pixelSize() * factor));
      const std::map<QString, Shown> scaled = Measure(*p.main);
      // The expected values come from the designed measurement in both rounds, so rounding in one
      // layout can't hide an error in the next.
      for (const auto& [name, was] : designed) {
        const Shown& is = scaled.at(name);
        const QByteArray what = name.toUtf8();
        QVERIFY2(Near(is.geometry.left(), was.geometry.left() * factor), what);
        QVERIFY2(Near(is.geometry.top(), was.geometry.top() * factor), what);
        QVERIFY2(Near(is.geometry.width(), was.geometry.width() * factor), what);
        QVERIFY2(Near(is.geometry.height(), was.geometry.height() * factor), what);
        QVERIFY2(Near(is.fontPixels, was.fontPixels * factor), what);
      }
    }

    // Back in the window layout, everything is as designed again.
    p.Key(Qt::Key_F5);
    QCOMPARE(p.main->Core().Settings().WindowsLayout(), 1);
    // The panel of 793 × 532 with a margin of 2 pixels on each side makes 797 × 536.
    QCOMPARE(p.main->size(), QSize(797, 536));
    QCOMPARE(p.main->PanelMain->geometry(), QRect(2, 2, 793, 532));
    const std::map<QString, Shown> again = Measure(*p.main);
    for (const auto& [name, was] : designed) {
      // No tolerance here: the designed geometry has to come back exactly, which dividing the
      // rounded sizes by the factor would not ensure.
      QCOMPARE(again.at(name).geometry, was.geometry);
      QCOMPARE(again.at(name).fontPixels, was.fontPixels);
    }
    QCOMPARE(p.main->Chart->chart()->titleFont(), designedTitle);
  }

  void aTestRunningThroughTheLayoutChangeKeepsItsTextAndMarksAtTheNewSize() {
    WindowProgram p(kDocument);
    p.Key(Qt::Key_Return);
    QVERIFY(p.main->Core().Pass().Testing());
    p.Type(p.Code());
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("2/6"));
    // The pointer is taken once and used by both lambdas after the layout change too, so the
    // change must keep this document and not replace it.
    QTextDocument* text = p.main->RichEditTest->document();
    const auto pixelsAt = [text](int position) {
      QTextCursor cursor(text);
      // charFormat describes the character before the cursor, so the cursor goes one past the
      // character asked for.
      cursor.setPosition(position + 1);
      return cursor.charFormat().font().pixelSize();
    };
    const auto colourAt = [text](int position) {
      QTextCursor cursor(text);
      cursor.setPosition(position + 1);
      return cursor.charFormat().foreground().color();
    };
    const int designedPixels = pixelsAt(0);
    const qreal designedMargin = text->documentMargin();
    const QColor answered = colourAt(0);
    // Each piece is one root and a space, so the second piece, not yet answered, starts at
    // position 2.
    const QColor waiting = colourAt(2);
    // If both colours were equal, the colour checks after the layout change would prove nothing.
    QVERIFY(answered != waiting);

    p.Key(Qt::Key_F5);
    QCOMPARE(p.main->Core().Settings().WindowsLayout(), 2);
    // Taken from the panel's real width, which is already rounded: 1484 / 793 is about 1.871.
    const double factor = p.main->PanelMain->width() / 793.0;
    QVERIFY(Near(pixelsAt(0), designedPixels * factor));
    QVERIFY(Near(pixelsAt(2), designedPixels * factor));
    QVERIFY(Near(text->documentMargin(), designedMargin * factor));
    QCOMPARE(colourAt(0), answered);
    QCOMPARE(colourAt(2), waiting);
    // The input line must stay in its test place and remain visible, or the pass could not go on
    // after the change.
    QCOMPARE(p.main->EditInput->parentWidget(), p.main->Panel1);
    QVERIFY(p.main->EditInput->isVisible());
    p.Type(p.Code());
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("3/6"));
    // The second piece now has the colour of an answered one, so marking still works on the
    // enlarged text.
    QCOMPARE(colourAt(2), answered);
  }

  void enlargedKeyTablesShowThePicturesDrawnAtTwiceTheSize() {
    WindowProgram p(kDocument);
    // The pictures are written after the window has opened, so the checks below rely on their
    // being read at a layout change.
    const std::filesystem::path images = p.dir.path() / "images";
    std::filesystem::create_directories(images);
    for (const auto& [name, width] : {std::pair{"keytable1.png", 576},
                                      {"keytable1@2x.png", 1152},
                                      {"keytable2.png", 576},
                                      {"keytable2@2x.png", 1152}}) {
      // The multiplication comes first because 486 / 576 alone is 0 in whole numbers; the heights
      // are 486 and 972.
      QImage picture(width, width * 486 / 576, QImage::Format_RGB32);
      picture.fill(Qt::white);
      QVERIFY(picture.save(QString::fromStdString((images / name).string())));
    }
    const auto shownWidths = [&p] {
      return std::pair{p.main->Imagezm1->pixmap().width(), p.main->Imagezm2->pixmap().width()};
    };
    p.Key(Qt::Key_F5);
    // The width of the pixmap tells which file was used: 1152 belongs only to the @2x pictures.
    QCOMPARE(shownWidths(), std::pair(1152, 1152));
    p.Key(Qt::Key_F5);
    // The second press passes through layout 0 to reach layout 1, where the pictures of 576 must
    // be back.
    p.Key(Qt::Key_F5);
    QCOMPARE(p.main->Core().Settings().WindowsLayout(), 1);
    QCOMPARE(shownWidths(), std::pair(576, 576));
  }
};

}  // namespace
}  // namespace zm::trainer

// Runs the private slots as tests, in the order of their declaration. The class has Q_OBJECT in a
// source file, so the moc output has to be included after it.
QTEST_MAIN(zm::trainer::FullScreenWindowTest)
#include "full_screen_window_test.moc"
