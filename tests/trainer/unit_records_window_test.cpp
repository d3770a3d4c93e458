// A learner moving between a unit's records, its test and other units, as the window shows it
// offscreen: the figures on the labels, the test size, the history, the pass list, and where
// the test pane, the clock and the chart put things.

#include <QAbstractTextDocumentLayout>
#include <QCategoryAxis>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "tests/trainer/window_program.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/library_buttons.h"
#include "trainer/ui/history_chart.h"

namespace zm::trainer {
namespace {

// 一基根字 (10) tests under "一基根字　", whose record holds one earlier test of the stored
// size 300 and, as an older run left it, no unit time. 笔画 and 副根 are root units; 全部字根
// has enough roots to fill more than a page of the test pane. Every item answers to "a".
std::string Document(const char* unit, int displayType = 1) {
  // The 400 entries are the same root, so the unit gives a long test text whose items all take the
  // same answer.
  std::string allRoots;
  for (int i = 0; i < 400; ++i) allRoots += "<I c=\"一\" m=\"a\" t=\"BB8\"/>";
  const std::string three =
      "<I c=\"王\" m=\"a\" t=\"BB8\"/><I c=\"土\" m=\"a\" t=\"BB8\"/><I c=\"大\" m=\"a\" "
      "t=\"BB8\"/>";
  // Adds nine empty Test elements, No -2 to -10, after the two filled ones, so the test record
  // holds eleven in all.
  std::string reportSlots;
  for (int s = 2; s <= 10; ++s) reportSlots += "<Test No=\"-" + std::to_string(s) + "\"/>";
  // `unit` goes into the LibName of Train and so names the unit the window starts with;
  // `displayType` goes into the root settings. The test record's UnitTime of 0 beside the training
  // record's 100000 matters: figures taken from the wrong record would show as a time that falls.
  return "<?xml version=\"1.0\"?>"
         "<User StatusName=\"Train\" Score=\"0\" Date=\"2024-01-01\" HotKey=\"120\" "
         "ShowSimilarRoot=\"0\" "
         "WindowsLayout=\"1\" AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"" +
         std::to_string(displayType) + "\"><Libs>" +
         "<Lib LibName=\"一基根字\" LibNo=\"10\" Used=\"1\">" + three + "</Lib>" +
         "<Lib LibName=\"一基根字　\" LibNo=\"10\" Used=\"1\">" + three + "</Lib>" +
         "<Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\"><I c=\"一\" m=\"a\" t=\"BB8\"/><I c=\"丨\" "
         "m=\"a\" t=\"BB8\"/></Lib>"
         "<Lib LibName=\"副根\" LibNo=\"0\" Used=\"1\">" +
         three + "</Lib>" + "<Lib LibName=\"全部字根\" LibNo=\"0\" Used=\"1\">" + allRoots +
         "</Lib>" + "</Libs><Train LibName=\"" + unit +
         "\" TotalTime=\"50000\" Grade=\"0\">"
         "<Lib LibName=\"一基根字\" UnitTime=\"100000\" RecordSpeed=\"0\" Score=\"0\" "
         "WrongCount=\"2\" RightCount=\"10\" "
         "TestCount=\"0\" LastSavePos=\"0\" RoundCount=\"1\" TailTrainMaxTimes=\"3\"/>"
         "<Lib LibName=\"一基根字　\" UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" "
         "WrongCount=\"0\" RightCount=\"0\" "
         "TestCount=\"1\" LastSavePos=\"1\" RoundCount=\"1\" TailTrainMaxTimes=\"3\" "
         "TailTestItemsCount=\"300\">"
         "<Test No=\"0\"> 045 040 025</Test><Test No=\"1\">测试记录</Test>" +
         reportSlots + "</Lib></Train></User>";
}

// The text from Document is a temporary that lives until the base constructor returns, so the
// pointer handed over is valid for just that long.
struct Program : WindowProgram {
  explicit Program(const char* unit, int displayType = 1)
      : WindowProgram(Document(unit, displayType).c_str()) {}

  // The text goes straight to EditInput, while Enter goes through the Key helper, which runs what
  // was typed.
  void Command(const QString& text) {
    QTest::keyClicks(main->EditInput, text);
    Key(Qt::Key_Return);
  }
  // Goes the learner's way: open the library panel, pick the unit's button, confirm. The unit must
  // have a button, since the index found is used on the button array as it is.
  void Open(const char* unit) {
    QTest::mouseClick(main->SpeedButton2, Qt::LeftButton);
    QRadioButton* button =
        main->LibraryRadioButtons[static_cast<std::size_t>(FindLibraryButton(zm::test::G(unit)))];
    // A click without a position lands in the middle of the widget, and a radio button wider than
    // its caption does not react there. The point near the left edge hits the indicator.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(main->SpeedButtonOk, Qt::LeftButton);
  }
  // Reads the record held in memory, not the saved file, so it shows what the core has stored so
  // far. A missing attribute gives an empty text, which toInt turns into 0. Latin-1 is enough for
  // the digits read here.
  QString RecordAttribute(const char* record, const char* name) {
    const pugi::xml_node node = FindChildByAttribute(main->Core().Records().Status(), "Lib",
                                                     "LibName", zm::test::G(record));
    return QString::fromLatin1(node.attribute(name).value());
  }
  QStringList ListRows() const {
    QStringList rows;
    for (int i = 0; i < main->ListBox1->count(); ++i) rows << main->ListBox1->item(i)->text();
    return rows;
  }
  // The core holds its rows as code page 936 bytes; converted here, they can be compared with
  // ListRows row by row.
  QStringList CoreListRows() const {
    QStringList rows;
    for (const std::string& row : main->Core().View().ListBox1)
      rows << FromCp936(row, LineBreaks::kKept);
    return rows;
  }
};

// Qt Test runs the private slots one after another, and they build their own Program from
// Document, so figures from one slot are not the starting point of the next.
class UnitRecordsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void aTestAndTheWayBackLeaveTheFiguresWhereTheyWere() {
    Program p("一基根字");
    // "hh:mm:ss" texts sort as the times they show.
    QStringList units{p.main->LabelUnitTime->text()};
    QStringList totals{p.main->LabelTotalTime->text()};
    // The training record's 100000 ms are 100 s, shown as one minute and 40 seconds.
    QCOMPARE(units.back(), QStringLiteral("00:01:40"));
    // Compares both labels with the last ones kept and then keeps the new ones. A failed check
    // leaves the lambda but not the slot: the slot is marked as failed, goes on, and the next look
    // compares with the last good pair.
    const auto look = [&] {
      QVERIFY2(p.main->LabelUnitTime->text() >= units.back(),
               qPrintable(p.main->LabelUnitTime->text()));
      QVERIFY2(p.main->LabelTotalTime->text() >= totals.back(),
               qPrintable(p.main->LabelTotalTime->text()));
      units << p.main->LabelUnitTime->text();
      totals << p.main->LabelTotalTime->text();
    };
    p.Type(p.Code());
    look();
    // Enter with nothing typed starts the unit's test. The look after it is the critical one: the
    // test record came with a UnitTime of 0, so reading the time from there would drop the label
    // from 00:01:40 to zero.
    p.Key(Qt::Key_Return);
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("一基根字　"));
    look();
    p.Type(p.Code());
    p.Key(Qt::Key_Escape);
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("一基根字"));
    look();
    // The stored 10 plus the one answer given in training; the answer given during the test
    // belongs to the test record.
    QCOMPARE(p.main->Core().Figures().RightCount(), 11);

    // The history of the unit's tests shows in training too.
    p.Key(Qt::Key_F2);
    QVERIFY(p.main->PanelTestResult->isVisible());
    // The history text ends with the Test entry of the test record, though the training record,
    // which is the current one here, has no Test entries in the document.
    QVERIFY(p.main->RichEditTestHistory->toPlainText().endsWith(QStringLiteral("测试记录")));
    p.Key(Qt::Key_F2);

    // Another unit leaves both records as they were.
    const QString unitTime = p.RecordAttribute("一基根字", "UnitTime");
    QVERIFY(unitTime.toInt() >= 100000);
    p.Open("笔画");
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("笔画"));
    p.Type(p.Code());
    // Training and testing in 笔画 gives that unit time of its own, which would show up in the
    // records of 一基根字 if they were still being written.
    p.Key(Qt::Key_Return);
    p.Type(p.Code());
    p.Key(Qt::Key_Escape);
    p.Open("副根");  // stores 笔画's figures
    QCOMPARE(p.RecordAttribute("一基根字", "UnitTime"), unitTime);
    // This record started at 0, so being equal to the training record also shows that the test
    // brought both to one time.
    QCOMPARE(p.RecordAttribute("一基根字　", "UnitTime"), unitTime);
  }

  void settingsAndTheTestSizeStickToTheUnit() {
    Program p("一基根字");
    p.Key(Qt::Key_Return);
    // The 300 comes from TailTestItemsCount in the test record; the unit itself has just three
    // items.
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("1/300"));
    QTest::mouseClick(p.main->SpeedButtonSetup, Qt::LeftButton);
    p.main->CSpinEditCSpinEditTailTrainMaxCount->setValue(7);
    // Confirming the settings ends the running test, so the training caption is back and the new
    // value of 7 stands in the middle of the round label, as in 2/7/1.
    QTest::mouseClick(p.main->SpeedButton3, Qt::LeftButton);
    QCOMPARE(p.main->LabelStatusName->text(), QStringLiteral("单元训练"));
    QVERIFY2(p.main->LabelRoundCount->text().contains(QStringLiteral("/7/")),
             qPrintable(p.main->LabelRoundCount->text()));

    // The command both stores the size and starts a test at once, replacing the 300 of the
    // document.
    p.Command(QStringLiteral(":c 20"));
    QCOMPARE(p.main->LabelStatusName->text(), QStringLiteral("单元测试"));
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("1/20"));
    p.Key(Qt::Key_Escape);
    QVERIFY(p.main->LabelRoundCount->text().contains(QStringLiteral("/7/")));

    // 副根 has no stored size, so its test asks its three items twice: 3 x 2 = 6.
    p.Open("副根");
    p.Key(Qt::Key_Return);
    // 副根's own size, not the one typed for 一基根字.
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("1/6"));
  }

  void anUnfinishedRetestStaysWithItsUnit() {
    Program p("笔画");
    p.Key(Qt::Key_Return);
    // All items answer to "a", so this is one wrong answer. The four right ones then complete the
    // test of two items asked twice, and the missed item comes back as a retest of length 1.
    p.Type(QStringLiteral("b"));
    for (int i = 0; i < 4; ++i) p.Type(p.Code());
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("1/1"));
    // Leaves while the retest is still open. If it followed the learner, the test of 副根 below
    // would read 1/1 instead of 1/6.
    p.Key(Qt::Key_Escape);
    p.Open("副根");
    p.Key(Qt::Key_Return);
    QCOMPARE(p.main->LabelProcess->text(), QStringLiteral("1/6"));
  }

  void closingTheReportOfAFinishedTestReturnsToTraining() {
    Program p("笔画");
    p.Key(Qt::Key_Return);
    // Four right answers finish the test, 2 items x 2, and the report opens by itself.
    for (int i = 0; i < 4; ++i) p.Type(p.Code());
    QVERIFY(p.main->PanelTestResult->isVisible());
    QTest::mouseClick(p.main->SpeedButton6, Qt::LeftButton);
    QVERIFY(!p.main->PanelTestResult->isVisible());
    QVERIFY(!p.main->PanelTest->isVisible());
    QVERIFY(!p.main->PanelTestInfo->isVisible());
    QCOMPARE(p.main->LabelStatusName->text(), QStringLiteral("单元训练"));
    QCOMPARE(p.main->LabelThisTime->text(), QStringLiteral("00:00:00"));
    // Without the focus back in the input box the learner's next keys would not reach the
    // training.
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);
  }

  void passListShowsThePassRunningNow() {
    Program p("副根");
    p.Command(QStringLiteral(":showlist"));
    QTest::mouseClick(p.main->SpeedButtonTrain,
                      Qt::LeftButton);  // a test: the list shows from here
    QTest::mouseClick(p.main->SpeedButtonTrain, Qt::LeftButton);  // and training again
    QVERIFY(p.main->ListBox1->isVisible());
    // A training pass asks the three items once, so the list has three rows, where a test of this
    // unit would have six.
    QCOMPARE(p.ListRows().size(), 3);
    QCOMPARE(p.ListRows(), p.CoreListRows());
    // The marked row moves with the item being asked. The third answer ends the pass, so the mark
    // jumps back to row 0 and the rows must match the core's refreshed list.
    for (int pass = 1; pass <= 2; ++pass) {
      for (int i = 0; i < 3; ++i) {
        QCOMPARE(p.main->ListBox1->currentRow(), i);
        p.Type(p.Code());
      }
      // The next pass has as many rows, with the times just measured.
      QCOMPARE(p.ListRows(), p.CoreListRows());
      QCOMPARE(p.main->ListBox1->currentRow(), 0);
    }
  }

  void theTestPanesAnswerBoxFollowsTheDisplayCase() {
    // Pairs of DisplayType and the expected top of the answer box. The position counts from the
    // parent widget, so the parent is checked before it: during a test the box sits in Panel1.
    const std::pair<int, int> cases[] = {{0, 9}, {1, 4}};
    for (const auto& [displayType, top] : cases) {
      Program p("笔画", displayType);
      p.Key(Qt::Key_Return);
      QCOMPARE(p.main->EditInput->parentWidget(), p.main->Panel1);
      QCOMPARE(p.main->EditInput->y(), top);
    }
  }

  void theTestPaneShowsWholeLinesOnly() {
    Program p("全部字根");
    p.Key(Qt::Key_Return);
    QTextEdit* pane = p.main->RichEditTest;
    // Each line shows whole or not at all, and a full page shows at least `least` lines.
    const auto check = [pane](const char* when, int least) {
      QTextDocument* document = pane->document();
      // A widget without a mask reports an empty region, which here means that the whole viewport
      // shows.
      const QRegion mask = pane->viewport()->mask();
      const QRect shown = mask.isEmpty() ? pane->viewport()->rect()
                                         : mask.boundingRect() & pane->viewport()->rect();
      const int scrolled = pane->verticalScrollBar()->value();
      int whole = 0;
      for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Block positions count from the top of the document and line positions from the top of
        // their block. Adding the two and taking off the scroll value gives viewport pixels: a
        // line at 240 with the pane scrolled by 200 lies at 40.
        const QRectF blockRect = document->documentLayout()->blockBoundingRect(block);
        for (int l = 0; l < block.layout()->lineCount(); ++l) {
          const QTextLine line = block.layout()->lineAt(l);
          const QRect rect =
              QRectF(0, blockRect.top() + line.y() - scrolled, shown.width(), line.height())
                  .toAlignedRect();
          const int visible = (rect & shown).height();
          // toAlignedRect rounds outwards, so one pixel may be missing: a line from 10.4 to 28.2
          // becomes 10 to 29, 19 pixels high, and passes with 18 of them showing. A line cut
          // deeper fails.
          QVERIFY2(visible == 0 || visible >= rect.height() - 1,
                   qPrintable(QStringLiteral("%1: line %2 shows %3 of %4 pixels")
                                  .arg(when)
                                  .arg(l)
                                  .arg(visible)
                                  .arg(rect.height())));
          whole += visible > 0 ? 1 : 0;
        }
      }
      QVERIFY2(whole >= least, qPrintable(QStringLiteral("%1: %2 lines").arg(when).arg(whole)));
    };
    QVERIFY(pane->document()->blockCount() >= 1);
    check("the first page", 10);
    int answered = 0;
    // Answers until the core moves the top line, which means the page has turned. The limit of 400
    // ends the loop if that does not happen, and the check after it then fails.
    while (p.main->Core().View().RichEditTestTopLine == 0 && answered < 400) {
      p.Type(p.Code());
      ++answered;
    }
    QVERIFY(p.main->Core().View().RichEditTestTopLine > 0);
    check("the next page", 1);
  }

  void theClockGivesWayToTheKeyTable() {
    Program p("笔画");
    // Gives the key table's place in window coordinates, worked out anew on each call because the
    // table may have moved between the two keys.
    const auto keyTable = [&p] {
      return QRect(p.main->PanelZmTable->mapTo(p.main.get(), QPoint(0, 0)),
                   p.main->PanelZmTable->size());
    };
    QVERIFY(p.main->LabelClock->isVisible());
    for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F4}) {
      p.Key(key);
      QVERIFY(p.main->PanelZmTable->isVisible());
      // The clock may either hide or move aside; both pass, as long as the two do not overlap.
      QVERIFY(!p.main->LabelClock->isVisible() ||
              !keyTable().intersects(p.main->LabelClock->geometry()));
    }
    // F4 a second time closes the table, and the clock has to come back.
    p.Key(Qt::Key_F4);
    QVERIFY(!p.main->PanelZmTable->isVisible());
    QVERIFY(p.main->LabelClock->isVisible());
  }

  void theChartNumbersTheTestsAlongItsBottom() {
    Program p("一基根字");
    QTest::mouseClick(p.main->SpeedButtonStatus, Qt::LeftButton);
    QCategoryAxis* axis = p.main->Chart->AxisX();
    QVERIFY(axis->isVisible());
    QCOMPARE(axis->categoriesLabels(), QStringList{QStringLiteral("1")});
    // The one earlier test sits at 0 on the axis; the test finished below is placed at 12.
    QCOMPARE(axis->endValue(QStringLiteral("1")), 0.0);
    p.Key(Qt::Key_Escape);

    p.Command(QStringLiteral(":c 20"));
    for (int i = 0; i < 20; ++i) p.Type(p.Code());
    QVERIFY(p.main->PanelTestResult->isVisible());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(axis->categoriesLabels(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(axis->endValue(QStringLiteral("2")), 12.0);
  }
};

}  // namespace
}  // namespace zm::trainer

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// or its meta-object would be missing at link time.
QTEST_MAIN(zm::trainer::UnitRecordsWindowTest)
#include "unit_records_window_test.moc"
