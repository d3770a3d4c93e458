// The typing window offscreen, on the default data set: texts from the clipboard, a file and
// the built-in lists, a run typed key by key with its marks, hints and figures, the result,
// the retrain and the runs kept; and the trainer opening it with F6.

#include "typing/ui/typing_window.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <fstream>

#include "common/atomic_file.h"
#include "tests/support/test_support.h"
#include "tests/trainer/window_program.h"
#include "typing/core/run_store.h"

namespace zm::typing {
namespace {

struct Window {
  Window() : window(ZM_PROGRAM_DIR, runs, &decomps) {
    ScramblerState state;
    decomps.LoadDecompTable(state, ZM_PROGRAM_DIR);
    window.Open();
  }
  void Type(const QString& keys) {
    for (const QChar c : keys) {
      if (c == QChar('\b')) {
        QTest::keyClick(window.EditInput, Qt::Key_Backspace);
      } else {
        QTest::keyClicks(window.EditInput, QString(c));
      }
    }
  }
  void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(window.EditInput, Qt::Key_F4);
  }
  // The colour the text pane gives character `i` (a BMP text).
  QColor ColourAt(int i) {
    QTextCursor c(window.RichEditText->document());
    c.setPosition(i + 1);
    return c.charFormat().foreground().color();
  }

  zm::test::TempDir learner;
  RunFile runs{RunsFile(learner.path())};
  DecompTable decomps;
  TypingWindow window;
};

class TypingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ARunFromTheClipboardIsMarkedHintedFiguredAndKept() {
    Window w;
    QVERIFY(w.window.TableLoaded());
    w.Paste(QStringLiteral("郑码，学习 演习"));
    QCOMPARE(w.window.RichEditText->toPlainText(), QStringLiteral("郑码，学习演习"));
    QVERIFY(w.window.LabelTextName->text().contains(QStringLiteral("15 键")));
    // The hints show the ideal: 郑码 uggx (four letters, red), then ， and 学习 vwyt with space.
    const QString hints = w.window.LabelHints->text();
    QVERIFY2(hints.contains(QStringLiteral("#C62828'>uggx")), qPrintable(hints));
    QVERIFY(hints.contains(QStringLiteral("vwyt</b><b style='color:#7B1FA2")));

    w.Type(QStringLiteral("uggx"));  // commits at once: right, and green
    QCOMPARE(w.ColourAt(0), QColor("#1B7F1B"));
    QCOMPARE(w.ColourAt(2), QColor("#000000"));
    w.Type(QStringLiteral("."));  // 。 where ， stands: red at once
    QCOMPARE(w.ColourAt(2), QColor("#D00000"));
    w.Type(QStringLiteral("\b,"));  // taken back and typed right
    QCOMPARE(w.ColourAt(2), QColor("#1B7F1B"));
    w.Type(QStringLiteral("vwyt"));
    QCOMPARE(w.window.EditInput->text(), QStringLiteral("vwyt"));
    QVERIFY(w.window.LabelCandidates->text().startsWith(QStringLiteral("1.学习  2.演习")));
    QVERIFY(!w.window.LabelHints->text().contains(QStringLiteral("uggx")));
    w.Type(QStringLiteral(" vwyt2"));
    QVERIFY(w.window.Session().Run().Finished());

    // 4 + 1 + 2 + 5 + 5 = 17 keys against the ideal's 15, one Backspace, one character taken
    // back, one candidate past the first.
    QVERIFY(w.window.PanelResult->isVisible());
    const QString result = w.window.LabelResult->text();
    QVERIFY2(result.startsWith(QStringLiteral("剪贴板 速度")), qPrintable(result));
    QVERIFY2(result.contains(QStringLiteral("码长2.43 理论码长2.14 回改1")), qPrintable(result));
    QVERIFY(result.contains(QStringLiteral("错字0")));
    QVERIFY(result.endsWith(QStringLiteral(" 郑码 青禾学苑")));
    QVERIFY(w.window.LabelFigures->text().contains(QStringLiteral("退格 1  回改 1")));
    QVERIFY(w.window.LabelFigures->text().contains(QStringLiteral("选重 1")));
    QTest::mouseClick(w.window.ButtonCopyResult, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), result);
    // The ideal beside what was typed, and the characters with codes and roots.
    QVERIFY(w.window.RichEditIdeal->toPlainText().contains(QStringLiteral("vwyt2")));
    QVERIFY(w.window.RichEditSlowWrong->toPlainText().contains(QStringLiteral("错")));

    // The run is kept, and charted.
    const std::vector<RunRecord> runs = ReadRuns(RunsFile(w.learner.path()));
    QCOMPARE(runs.size(), std::size_t{1});
    QCOMPARE(runs[0].keys, std::uint64_t{17});
    QCOMPARE(runs[0].idealKeys, std::uint64_t{15});
    QCOMPARE(runs[0].characters, std::uint64_t{7});
    QCOMPARE(w.window.ChartRuns->chart()->series().size(), 3);

    // 慢字/错字重打: the wrong character ， comes back in a short text, three times.
    QTest::mouseClick(w.window.ButtonRetrain, Qt::LeftButton);
    QVERIFY(!w.window.PanelResult->isVisible());
    QCOMPARE(w.window.RichEditText->toPlainText().count(QStringLiteral("，")), 3);
    QVERIFY(w.window.LabelTextName->text().contains(QStringLiteral("慢字/错字重打")));
  }

  void TextsThatCannotBeTypedAreToldAndChangeNothing() {
    Window w;
    w.Paste(QStringLiteral("学习"));
    const QString shown = w.window.RichEditText->toPlainText();
    QApplication::clipboard()->clear();
    QTest::keyClick(w.window.EditInput, Qt::Key_F4);
    QVERIFY(w.window.LabelMessage->text().contains(QStringLiteral("剪贴板里没有文字")));
    QCOMPARE(w.window.RichEditText->toPlainText(), shown);
    w.Paste(QStringLiteral("😀 😀"));
    QVERIFY(w.window.LabelMessage->text().contains(QStringLiteral("没有码表能打的字")));
    QCOMPARE(w.window.RichEditText->toPlainText(), shown);
    const std::filesystem::path damaged = w.learner / "damaged.txt";
    std::ofstream(damaged) << "\xD6\xA3\xFF\xFF\x81";
    w.window.LoadFile(QString::fromStdString(damaged.string()));
    QVERIFY(w.window.LabelMessage->text().contains(QStringLiteral("既不是 UTF-8 也不是 GB18030")));
    QCOMPARE(w.window.RichEditText->toPlainText(), shown);
    w.window.LoadFile(QString::fromStdString((w.learner / "none.txt").string()));
    QVERIFY(w.window.LabelMessage->text().contains(QStringLiteral("无法读取文件")));
    QCOMPARE(w.window.RichEditText->toPlainText(), shown);
  }

  void FilesLongTextsAndBuiltInTextsAreTakenInSegments() {
    Window w;
    // A GB18030 file of 10 MB: the first 200,000 characters are taken, in segments.
    const std::filesystem::path big = w.learner / "big.txt";
    {
      std::string text;
      const std::string line = zm::test::G("郑码学习，天下一家。\n");
      while (text.size() < (10u << 20)) text += line;
      std::ofstream(big, std::ios::binary) << text;
    }
    w.window.LoadFile(QString::fromStdString(big.string()));
    QVERIFY(w.window.LabelMessage->text().contains(QStringLiteral("只取前 200000 个字")));
    QCOMPARE(w.window.Session().SegmentCount(), std::size_t{400});
    QCOMPARE(w.window.RichEditText->toPlainText().size(), 500);
    w.window.SpinSegmentSize->setValue(1000);
    QCOMPARE(w.window.Session().SegmentCount(), std::size_t{200});
    w.window.NextSegment();
    QVERIFY(w.window.LabelTextName->text().contains(QStringLiteral("第2段")));

    // The frequency groups and the books of fortunes-zh.
    w.window.LoadBuiltIn(0);
    QCOMPARE(w.window.RichEditText->toPlainText().size(), 500);
    QVERIFY(w.window.RichEditText->toPlainText().startsWith(QStringLiteral("的")));
    w.window.LoadBuiltIn(3);
    QVERIFY(w.window.LabelTextName->text().startsWith(QStringLiteral("唐诗三百首 1")));
    w.window.LoadBuiltIn(3);
    QVERIFY(w.window.LabelTextName->text().startsWith(QStringLiteral("唐诗三百首 2")));
    QVERIFY(!w.window.RichEditText->toPlainText().contains(QStringLiteral("[32m")));
    // Hints off leave the hint line empty.
    w.window.ComboHints->setCurrentIndex(0);
    QVERIFY(w.window.LabelHints->text().isEmpty());
  }

  void TheDesktopsInputMethodIsJudgedAlikeWithItsKeysEstimated() {
    Window w;
    w.Paste(QStringLiteral("郑码学习"));
    w.window.ComboInputMethod->setCurrentIndex(1);
    QVERIFY(w.window.EditOutsideInput->isVisibleTo(&w.window));
    QVERIFY(!w.window.EditInput->isVisibleTo(&w.window));
    QVERIFY(w.window.LabelEstimates->isVisibleTo(&w.window));
    // What the input method commits arrives as the line edit's text; 演 in place of 学 is wrong.
    w.window.EditOutsideInput->insert(QStringLiteral("郑码"));
    QCOMPARE(w.ColourAt(1), QColor("#1B7F1B"));
    w.window.EditOutsideInput->insert(QStringLiteral("演习"));
    QVERIFY(w.window.Session().Run().Finished());
    QVERIFY(w.window.Session().Run().Estimated());
    // 郑码 uggx (4), 演习 vwyt2 (5): the keys the table's cheapest way takes for what came.
    QCOMPARE(w.window.Session().Run().Counts().keys, std::uint64_t{9});
    QVERIFY(w.window.LabelFigures->text().contains(QStringLiteral("击键 ≈")));
    QVERIFY(w.window.LabelResult->text().contains(QStringLiteral("错字1")));
  }

  void TheTrainerOpensItWithF6AndTheCommand() {
    trainer::WindowProgram p(
        "<?xml version=\"1.0\"?><User StatusName=\"Train\" Score=\"0\" Date=\"2024-01-01\" "
        "HotKey=\"120\" ShowSimilarRoot=\"0\" WindowsLayout=\"1\" AutoTailTrainCount=\"0\" "
        "ShowHitSpeed=\"1\" DisplayType=\"0\"><Libs><Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\">"
        "<I c=\"一\" m=\"a\" t=\"BB8\"/><I c=\"丨\" m=\"i\" t=\"BB8\"/></Lib></Libs>"
        "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"/></User>");
    const auto typingWindow = [] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("TFormTyping")) return w;
      }
      return static_cast<QWidget*>(nullptr);
    };
    QVERIFY(typingWindow() == nullptr);
    p.Key(Qt::Key_F6);
    QVERIFY(typingWindow() != nullptr && typingWindow()->isVisible());
    typingWindow()->close();
    p.main->activateWindow();
    QTest::keyClicks(p.main->EditInput, QStringLiteral(":typing"));
    QTest::keyClick(p.main->EditInput, Qt::Key_Return);
    QVERIFY(typingWindow()->isVisible());
  }
};

}  // namespace
}  // namespace zm::typing

QTEST_MAIN(zm::typing::TypingWindowTest)
#include "typing_window_test.moc"
