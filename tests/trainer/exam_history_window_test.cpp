// The test pane and the result panel as the learner sees them, offscreen: answered pieces
// vanishing or turning red, the pane paging, the chart and the page keys.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "tests/trainer/window_program.h"
#include "trainer/ui/history_chart.h"

namespace zm::trainer {
namespace {

// 长词: twenty words of ten characters with their own code, so that a line of the test pane
// holds two or three of them. 笔画: two roots with the code "a", and a record with two tests.
std::string Document() {
  // The same word twenty times, so that one code answers any piece and all pieces have equal
  // length, which lets the tests compute text positions.
  std::string longWords;
  for (int i = 0; i < 20; ++i) longWords += "<I c=\"一二三四五六七八九十\" m=\"abcd\" t=\"BB8\"/>";
  // The %s sits in the LibName of the Train element, which names the unit to open; Program passes
  // it on with the unit. The record of 笔画 has two triples and two reports in a ring of ten, so a
  // test taken here becomes the third. 长词 has no record yet.
  return "<?xml version=\"1.0\"?>"
         "<User StatusName=\"Train\" Score=\"0\" Date=\"2024-01-01\" HotKey=\"120\" "
         "ShowSimilarRoot=\"0\" WindowsLayout=\"1\" "
         "AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"1\"><Libs>"
         "<Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\"><I c=\"一\" m=\"a\" t=\"BB8\"/><I c=\"丨\" "
         "m=\"a\" t=\"BB8\"/></Lib>"
         "<Lib LibName=\"长词\" LibNo=\"204\" Used=\"1\">" +
         longWords +
         "</Lib></Libs><Train LibName=\"%s\" TotalTime=\"0\" Grade=\"0\">"
         "<Lib LibName=\"笔画\" UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" "
         "RightCount=\"0\" TestCount=\"2\" LastSavePos=\"2\" RoundCount=\"1\" "
         "TailTrainMaxTimes=\"3\">"
         "<Test No=\"0\"> 045 040 025 050 045 030</Test>"
         "<Test No=\"1\">first</Test><Test No=\"2\">second</Test>"
         "<Test No=\"-3\"/><Test No=\"-4\"/><Test No=\"-5\"/><Test No=\"-6\"/>"
         "<Test No=\"-7\"/><Test No=\"-8\"/><Test No=\"-9\"/><Test No=\"-10\"/>"
         "</Lib></Train></User>";
}

// Text in the pane's own colour cannot be seen, which is how an answered piece vanishes while its
// characters stay in the document and positions do not shift.
const QColor kTextColour(0x1E, 0x28, 0xAC);
const QColor kPaneColour(0xE6, 0xE7, 0xE8);
const QColor kRed(0xFF, 0x00, 0x00);

// The main window opened at the given unit. The strings behind both c_str() calls are temporaries
// that live until the base constructor has returned.
struct Program : WindowProgram {
  explicit Program(const char* unit)
      : WindowProgram(DocumentOpenAt(Document().c_str(), unit).c_str()) {}
  QColor ColourAt(int position) const {
    // QTextCursor::charFormat() describes the character before the cursor, so the cursor goes one
    // past the position asked for.
    QTextCursor cursor(main->RichEditTest->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
  }
};

// Drags the mouse over a pane from the character at `first` to the one at `last`.
void SelectWithTheMouse(QTextEdit* pane, int first, int last) {
  QTextCursor cursor(pane->document());
  cursor.setPosition(first);
  const QPoint from = pane->cursorRect(cursor).center();
  cursor.setPosition(last + 1);
  const QPoint to = pane->cursorRect(cursor).center();
  QTest::mousePress(pane->viewport(), Qt::LeftButton, {}, from);
  QTest::mouseMove(pane->viewport(), (from + to) / 2);
  QTest::mouseMove(pane->viewport(), to);
  QTest::mouseRelease(pane->viewport(), Qt::LeftButton, {}, to);
}

// A word of the 长词 unit, the joiners between its ten characters, and its separator.
constexpr int kPieceLength = 20;

class TestHistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void answeredPiecesVanishAndFailedOnesTurnRed() {
    Program p("长词");
    p.Key(Qt::Key_Return);
    QVERIFY(p.main->PanelTest->isVisible());
    QCOMPARE(p.main->EditInput->parentWidget(), p.main->Panel1);
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);
    // Twenty words listed twice give 40 pieces, 40 * 11 = 440 characters with the separators.
    QCOMPARE(p.main->RichEditTest->toPlainText().size(), 40 * kPieceLength);

    p.Type("abcd");
    // A wrong code does not move on: the second piece still waits for "abcd". Once answered it
    // turns red instead of vanishing, and the third is then current, hence 3/40.
    p.Type("zzzz");
    p.Type("abcd");
    QCOMPARE(p.ColourAt(0), kPaneColour);
    // The last character of a piece is its separator, at positions 10 and 21, and it is coloured
    // together with the word.
    QCOMPARE(p.ColourAt(kPieceLength - 1), kPaneColour);
    QCOMPARE(p.ColourAt(kPieceLength), kRed);
    QCOMPARE(p.ColourAt(2 * kPieceLength - 1), kRed);
    QCOMPARE(p.ColourAt(2 * kPieceLength), kTextColour);
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("3/40"));
  }

  void aWordNeverBreaksAcrossLines() {
    Program p("长词");
    p.Key(Qt::Key_Return);
    const QTextBlock text = p.main->RichEditTest->document()->begin();
    const QTextLayout* layout = text.layout();
    QVERIFY(layout->lineCount() > 10);
    for (int piece = 0; piece < 40; ++piece) {
      const int first = piece * kPieceLength;
      QCOMPARE(layout->lineForTextPosition(first + kPieceLength - 2).lineNumber(),
               layout->lineForTextPosition(first).lineNumber());
    }
  }

  // The joiners hold words together on the screen only: a word selected with the mouse after
  // ":MODIFYHELP" leaves the pane as written, by its copy (its menu's, or Ctrl+C given to it) and,
  // where the window system has one, by the selection that a middle click pastes.
  void aWordTakenFromThePaneHasNoJoiners() {
    Program p("长词");
    QTest::keyClicks(p.main->EditInput, QStringLiteral(":modifyhelp"));
    QTest::keyClick(p.main->EditInput, Qt::Key_Return);
    p.Key(Qt::Key_Return);
    QTextEdit* pane = p.main->RichEditTest;
    QVERIFY(pane->toPlainText().contains(QChar(0x2060)));
    const QString word = QStringLiteral("一二三四五六七八九十");
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    if (selection)
      QGuiApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Selection);
    SelectWithTheMouse(pane, kPieceLength, 2 * kPieceLength - 2);
    QCOMPARE(pane->textCursor().selectedText().remove(QChar(0x2060)), word);

    std::unique_ptr<QMenu> menu(pane->createStandardContextMenu());
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    QVERIFY(copy != nullptr && copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), word);
    QVERIFY2(copied->html().contains(word), qPrintable(copied->html()));
    QVERIFY(!copied->html().contains(QChar(0x2060)));

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), word);

    if (!selection) QSKIP("this platform has no selection clipboard");
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), word);
  }

  void paneTurnsItsPageAtTheLastLine() {
    Program p("长词");
    p.Key(Qt::Key_Return);
    QVERIFY(p.main->PanelPage->text().startsWith(QStringLiteral("1/")));
    QCOMPARE(p.main->RichEditTest->verticalScrollBar()->value(), 0);
    int answered = 0;
    // How many words fit a line depends on the font, so the answers are counted rather than fixed.
    // The limit of 40 ends the loop even if the page never turns.
    while (p.main->Core().View().RichEditTestTopLine == 0 && answered < 40) {
      p.Type("abcd");
      ++answered;
    }
    // Twelve lines fit the pane; the page turns by eleven, once the answers reach line 11.
    QCOMPARE(p.main->Core().View().RichEditTestTopLine, 11);
    QVERIFY(p.main->PanelPage->text().startsWith(QStringLiteral("2/")));
    QTextCursor lastAnswered(p.main->RichEditTest->document());
    // The piece answered last starts at (answered - 1) * 11. cursorRect() is relative to the
    // viewport, so a small top means that the old last line has become the first one of the new
    // page.
    lastAnswered.setPosition((answered - 1) * kPieceLength);
    const int top = p.main->RichEditTest->cursorRect(lastAnswered).top();
    QVERIFY2(top >= 0 && top < 40, qPrintable(QString::number(top)));
  }

  void chartShowsEveryTestAndTheSwitchHidesTheKeystrokes() {
    Program p("笔画");
    p.Key(Qt::Key_Return);
    // Two roots listed twice make four pieces, each answered by a single "a". The pass ends
    // without failures, so the result panel opens by itself.
    p.Type("aaaa");
    QVERIFY(p.main->PanelTestResult->isVisible());
    QVERIFY(!p.main->PanelMain->isVisible());
    HistoryChart* chart = p.main->Chart;
    QCOMPARE(chart->Series1->count(), 3);
    QCOMPARE(chart->Series2->count(), 3);
    QCOMPARE(chart->Series3->count(), 3);
    // Two stored tests and the new one are at x = 0, 12 and 24.
    QCOMPARE(chart->Series1->at(2).x(), 24.0);
    // The widget's plain text separates lines with "\n", where the core's text has "\r\n".
    QVERIFY(p.main->RichEditTestHistory->toPlainText().startsWith(
        QStringLiteral("first\n\nsecond\n\n本次记录：\n　　学习单元：笔画")));

    QTest::mouseClick(p.main->SpeedButtonShowHitSpeed, Qt::LeftButton);
    QCOMPARE(p.main->SpeedButtonShowHitSpeed->text(), QStringLiteral("显示击键速度曲线"));
    QCOMPARE(chart->Series1->count(), 3);
    // Hiding empties the third curve as well as making it invisible, while the other two keep
    // their points.
    QCOMPARE(chart->Series3->count(), 0);
    QVERIFY(!chart->Series3->isVisible());

    QTest::mouseClick(p.main->SpeedButton8, Qt::LeftButton);
    // The button copies the whole text page, compared here with what the widget itself shows.
    QCOMPARE(QApplication::clipboard()->text(), p.main->RichEditTestHistory->toPlainText());

    QTest::mouseClick(p.main->SpeedButton6, Qt::LeftButton);
    QVERIFY(!p.main->PanelTestResult->isVisible());
    QVERIFY(p.main->PanelMain->isVisible());
  }

  void pageKeysSwitchPagesAndClose() {
    Program p("笔画");
    p.Key(Qt::Key_F2);
    QVERIFY(p.main->PanelTestResult->isVisible());
    QCOMPARE(p.main->PageControlHistory->currentWidget(), p.main->TabSheetSpeedCurve);
    p.Key(Qt::Key_F1);
    QCOMPARE(p.main->PageControlHistory->currentWidget(), p.main->TabSheetTestResult);
    p.Key(Qt::Key_F1);
    QVERIFY(!p.main->PanelTestResult->isVisible());
    QVERIFY(p.main->PanelMain->isVisible());

    // The test records button opens the same panel; Esc leaves it for training.
    QTest::mouseClick(p.main->SpeedButtonStatus, Qt::LeftButton);
    QVERIFY(p.main->PanelTestResult->isVisible());
    // No test was taken in this program, so the chart has just the two stored points.
    QCOMPARE(p.main->Chart->Series1->count(), 2);
    p.Key(Qt::Key_Escape);
    QVERIFY(!p.main->PanelTestResult->isVisible());
    QCOMPARE(p.main->LabelStatusName->text(), QStringLiteral("单元训练"));
  }
};

}  // namespace
}  // namespace zm::trainer

// Supplies main() with a QApplication and runs the slots. As the Q_OBJECT class is defined in this
// source file, its generated moc code has to be included below.
QTEST_MAIN(zm::trainer::TestHistoryWindowTest)
#include "exam_history_window_test.moc"
