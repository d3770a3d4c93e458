// The progress page as the learner sees it, offscreen: the weakest root first and its
// characters once clicked, the reviews due, the learner's times, the days on the chart and
// the calendar; and the page opened by F7 from the main window with this session's answers.

#include <QApplication>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "common/cp936_text.h"
#include "progress/progress_store.h"
#include "progress/store_settings.h"
#include "tests/support/test_support.h"
#include "tests/trainer/window_program.h"
#include "trainer/ui/form_progress.h"

namespace zm::trainer {
namespace {

// Three characters share their roots on purpose: 子 stands in 好 and 字, 女 in 好 and 妈, while 宀 and 马
// stand in one each. Each line pairs the roots with codes in the same order, so 子 is ya in both
// its characters. Changing a line shifts the ranks and row counts expected below.
DecompTable SmallDecomposition() {
  DecompTable table;
  table.LoadFromText(Utf8ToCp936("好\t女子\tzm ya\n字\t宀子\twd ya\n妈\t女马\tzm x\n"));
  return table;
}

CodeTable SmallCodes() {
  CodeTable table;
  table.LoadFromText(Utf8ToCp936("好\tzya\n字\twdya\n妈\tzx\n"));
  return table;
}

// A learner's document whose one unit, 常用字一, holds `items`, open in training.
std::string FrequentCharacters(const std::string& items) {
  // The Train element names the same unit as the Lib element, which is what opens it in training.
  return R"(<?xml version="1.0"?><User StatusName="Train" Score="0" Date="2024-01-01" )"
         R"(HotKey="120" ShowSimilarRoot="0" WindowsLayout="1" AutoTailTrainCount="0" )"
         R"(ShowHitSpeed="1" DisplayType="0"><Libs><Lib LibName="常用字一" LibNo="200" Used="1">)" +
         items + R"(</Lib></Libs><Train LibName="常用字一" TotalTime="0" Grade="0"/></User>)";
}

// The progress page the learner sees, or null while none shows.
TFormProgress* ShownPage() {
  // topLevelWidgets covers the whole process and includes hidden windows, hence the visibility
  // check. The cast is unchecked and rests on the object name alone. The caller does not own the
  // result.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "TFormProgress" && w->isVisible()) return static_cast<TFormProgress*>(w);
  }
  return nullptr;
}

// Each answer is right, without a hint, and has the two-letter code "ab" whatever the item. Its
// grade therefore depends on `ms` alone: Easy up to 2700, Good up to 4700, Hard beyond.
void Record(progress::ProgressStore& store, const char* at, const char* item, std::int64_t ms) {
  store.Record(progress::Answer{at, "常用字一", item, "ab", "ab", true, false, ms,
                                progress::kSourceTraining});
}

class ProgressPageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheWeakestRootFirstAndItsCharactersOnAClick() {
    // Declaration order matters: the page goes first, then the tables and the store it was built
    // on, and the directory holding the database last.
    zm::test::TempDir dir;
    progress::ProgressStore store;
    QCOMPARE(store.Open(dir.path() / "p.sqlite3"), std::string());
    for (int i = 0; i < 3; ++i) {
      // 2800 ms is just past the Easy limit and 2600 just within it, so only 好 comes back early.
      // The repeats on one day add to the day's answers but not to its reviews.
      Record(store, "2024-05-01T09:00:00.000", "好", 2800);
      Record(store, "2024-05-01T09:00:01.000", "字", 2600);
      Record(store, "2024-05-03T09:00:02.000", "妈", 700);
    }
    QVERIFY(store.Save());
    const DecompTable decomposition = SmallDecomposition();
    const CodeTable codes = SmallCodes();
    // The page gets its today from this function, so the due count does not depend on the clock.
    TFormProgress page(store, decomposition, codes, [] { return std::string("2024-05-07"); });
    page.Refresh();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QTableWidget* table = page.TableWeakRoots;
    // One row for each distinct root: 女, 子, 宀 and 马.
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("子"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("ya"));
    // With the default times of 800 and 3000 ms, 2800 gives (3000 - 2800) / 2200 = 0.09 and 2600
    // gives 0.18, with a mean of 0.14.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.14"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("好 字"));
    // The last row is 马, found only in 妈, whose 700 ms beats the target; the figure stops at 1.
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("1.00"));

    // visualItemRect answers in viewport coordinates, so the click must go to the viewport, not
    // the table.
    const QRect cell = table->visualItemRect(table->item(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    const QString characters = page.MemoRootCharacters->toPlainText();
    QVERIFY2(characters.contains(QStringLiteral("好\tzya\t2800 毫秒")), qPrintable(characters));
    QVERIFY2(characters.contains(QStringLiteral("字\twdya\t2600 毫秒")), qPrintable(characters));

    // 好 was Good on 05-01 (due 05-05); 字 and 妈 Easy.
    QCOMPARE(page.LabelDueCount->text(), QStringLiteral("今日复习：1 项到期"));

    // Two days practised: a point each on both curves, and the calendar marks them.
    const QList<QAbstractSeries*> series = page.ChartDays->chart()->series();
    QCOMPARE(series.size(), 2);
    QCOMPARE(static_cast<QLineSeries*>(series[0])->count(), 2);
    // The second curve is accuracy: all answers of the second day were right.
    QCOMPARE(static_cast<QLineSeries*>(series[1])->at(1).y(), 100.0);
    // The date axis names each of its ticks by a date of its own.
    const auto* dates =
        static_cast<QDateTimeAxis*>(page.ChartDays->chart()->axes(Qt::Horizontal).constFirst());
    const qint64 from = dates->min().toMSecsSinceEpoch();
    // n ticks bound n - 1 intervals. If the step were shorter than the label format can tell
    // apart, neighbouring ticks would read the same and removeDuplicates would return more than 0.
    const qint64 step = (dates->max().toMSecsSinceEpoch() - from) / (dates->tickCount() - 1);
    QStringList labels;
    for (int tick = 0; tick < dates->tickCount(); ++tick)
      labels << QDateTime::fromMSecsSinceEpoch(from + tick * step).toString(dates->format());
    QCOMPARE(labels.removeDuplicates(), 0);
    QVERIFY(dates->min().date() <= QDate(2024, 5, 1) && dates->max().date() > QDate(2024, 5, 3));
    QVERIFY(page.CalendarPractice->dateTextFormat(QDate(2024, 5, 3)).background() != QBrush());
    QVERIFY(page.CalendarPractice->dateTextFormat(QDate(2024, 5, 2)).background() == QBrush());
    // Before any date is picked, the label shows the last day practised, not today.
    QCOMPARE(page.LabelDayAnswers->text(), QStringLiteral("2024-05-03：3 次作答"));
    page.CalendarPractice->setSelectedDate(QDate(2024, 5, 1));
    QCOMPARE(page.LabelDayAnswers->text(), QStringLiteral("2024-05-01：6 次作答"));
  }

  void theLearnersTimesAreKeptAndRankTheRootsAnew() {
    zm::test::TempDir dir;
    progress::ProgressStore store;
    QCOMPARE(store.Open(dir.path() / "p.sqlite3"), std::string());
    Record(store, "2024-05-01T09:00:00.000", "好", 1500);
    QVERIFY(store.Save());
    const DecompTable decomposition = SmallDecomposition();
    const CodeTable codes = SmallCodes();
    TFormProgress page(store, decomposition, codes, [] { return std::string("2024-05-01"); });
    page.Refresh();
    QCOMPARE(page.SpinTargetMs->value(), 800);
    QCOMPARE(page.SpinSlowMs->value(), 3000);
    // (3000 - 1500) / (3000 - 800) = 0.68.
    QCOMPARE(page.TableWeakRoots->item(0, 2)->text(), QStringLiteral("0.68"));
    // Setting the value is enough to rank again, with no call to Refresh; the answer now meets the
    // target exactly.
    page.SpinTargetMs->setValue(1500);
    QCOMPARE(page.TableWeakRoots->item(0, 2)->text(), QStringLiteral("1.00"));
    // A target at or beyond the slow time pushes the slow time on.
    page.SpinTargetMs->setValue(3000);
    QCOMPARE(page.SpinSlowMs->value(), 3100);
    page.SpinReviewSize->setValue(20);
    // Read back from the database, so the changes must have been stored, not just shown.
    QCOMPARE(progress::ReadConfidenceTimes(*store.Db()).slowMs, 3100);
    QCOMPARE(progress::ReadReviewSize(*store.Db()), 20);
  }

  void f7OpensThePageWithTheAnswersOfThisSession() {
    WindowProgram p(
        FrequentCharacters(R"(<I c="好" m="zya" t="BB8"/><I c="妈" m="zx" t="BB8"/>)").c_str());
    const DecompTable decomposition = SmallDecomposition();
    const CodeTable codes = SmallCodes();
    p.main->SetDecompTable(decomposition);
    p.main->SetCodeTable(codes);
    QVERIFY(QTest::qWaitForWindowExposed(p.main.get()));
    p.Type(p.Code() + " ");
    p.Key(Qt::Key_F7);
    TFormProgress* shown = ShownPage();
    QVERIFY(shown != nullptr);
    // Either character has two roots, so this holds whichever was asked.
    QVERIFY(shown->TableWeakRoots->rowCount() >= 2);
    QVERIFY(QFileInfo::exists(
        QString::fromStdString((p.dir.path() / "users" / "user0.progress.sqlite3").string())));

    // 弱项训练 trains the frequent characters holding the weakest roots, as a unit of its own.
    QVERIFY(!shown->ButtonTodayReview->isEnabled());  // nothing is due on the day answered
    QVERIFY(shown->ButtonWeakTraining->isEnabled());
    QTest::mouseClick(shown->ButtonWeakTraining, Qt::LeftButton);
    // The page is hidden, not deleted; `shown` is still used after the click.
    QVERIFY(!shown->isVisible());
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("弱项训练"));
    // 字 also holds 子 but is not in the learner's unit, so it must not be asked.
    QVERIFY2(p.Item() == QStringLiteral("好") || p.Item() == QStringLiteral("妈"),
             qPrintable(p.Item()));
  }

  void todaysReviewTrainsTheItemsDue() {
    // The unit holds only 好, so the items reviewed below can only come from the recorded answers.
    WindowProgram p(FrequentCharacters(R"(<I c="好" m="zya" t="BB8"/>)").c_str());
    const DecompTable decomposition = SmallDecomposition();
    const CodeTable codes = SmallCodes();
    p.main->SetDecompTable(decomposition);
    p.main->SetCodeTable(codes);
    QVERIFY(QTest::qWaitForWindowExposed(p.main.get()));
    // Answered years ago, so due whatever today is.
    Record(p.main->Progress(), "2020-01-01T09:00:00.000", "妈", 900);
    // Neither answer is saved here, so the count of 2 shows that opening the page takes in pending
    // answers.
    Record(p.main->Progress(), "2020-01-01T09:00:01.000", "字", 900);
    p.Key(Qt::Key_F7);
    TFormProgress* shown = ShownPage();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->LabelDueCount->text(), QStringLiteral("今日复习：2 项到期"));
    QVERIFY(shown->ButtonTodayReview->isEnabled());
    QTest::mouseClick(shown->ButtonTodayReview, Qt::LeftButton);
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("今日复习"));
    QCOMPARE(p.main->LabelCount->text(), QStringLiteral("2"));
    // Both fall due on the same day, so either may come first.
    QVERIFY2(p.Item() == QStringLiteral("妈") || p.Item() == QStringLiteral("字"),
             qPrintable(p.Item()));
    // Only the part before the first space is typed, then a space to submit it.
    p.Type(p.Code().section(' ', 0, 0) + " ");
    QVERIFY2(p.main->Progress().PendingCount() > 0, "the review's answers are kept too");
  }
};

}  // namespace
}  // namespace zm::trainer

// Widgets need the full QApplication this macro creates. The moc file must follow because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(zm::trainer::ProgressPageWindowTest)
#include "progress_page_window_test.moc"
