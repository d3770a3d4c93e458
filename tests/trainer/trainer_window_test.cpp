// The main window as the learner sees it, offscreen: typing answers, the layout, the library
// panel. The window runs on a document written in the test and has no pictures.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <csignal>
#include <memory>
#include <set>

#include "common/scrambler.h"
#include "platform/qt_text.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_support.h"
#include "tests/trainer/window_program.h"
#include "trainer/core/library_buttons.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_start.h"

namespace zm::trainer {
namespace {

// Sends key and mouse events to the real widgets and reads the outcome back from their text,
// colours, focus and geometry. Nearly every slot makes its own Program on this document, so no
// slot depends on what another did; the splash slot makes a launcher alone. The three strokes have
// different one-letter codes, which lets one key settle an answer, and the second unit has a
// single item, so what it shows is certain. The last two units differ only by a trailing
// full-width space, for the check on test variants.
const char* const kDocument =
    "<?xml version=\"1.0\"?>"
    "<User StatusName=\"Train\" Score=\"0\" Date=\"2024-01-01\" HotKey=\"120\" "
    "ShowSimilarRoot=\"0\" WindowsLayout=\"1\" "
    "AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"0\"><Libs>"
    "<Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\"><I c=\"一\" m=\"a\" t=\"BB8\"/><I c=\"丨\" "
    "m=\"i\" t=\"BB8\"/>"
    "<I c=\"丿\" m=\"m\" t=\"BB8\"/></Lib>"
    "<Lib LibName=\"副根\" LibNo=\"0\" Used=\"1\"><I c=\"乙\" m=\"yd\" t=\"BB8\"/></Lib>"
    "<Lib LibName=\"一基根字\" LibNo=\"10\" Used=\"1\"><I c=\"王\" m=\"c\" t=\"BB8\"/></Lib>"
    "<Lib LibName=\"一基根字　\" LibNo=\"10\" Used=\"1\"><I c=\"王\" m=\"c\" t=\"BB8\"/></Lib>"
    "</Libs><Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"/></User>";

struct Program : WindowProgram {
  Program() : WindowProgram(kDocument) {}

  std::filesystem::path Document() const { return dir.path() / "users" / "user0.dat"; }
  // The right answers the saved document holds for the unit.
  bool SavedRightAnswers(int count) const {
    ScramblerState state;
    return ReadScrambled(state, Document())
               .value_or("")
               .find("RightCount=\"" + std::to_string(count) + "\"") != std::string::npos;
  }
};

class TrainerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void handOverShowsTheMainWindowInTraining() {
    Program p;
    // The window system shows a window some time after the call that asks for it, so the checks
    // wait until it is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(p.main.get()));
    QVERIFY(!p.launcher->isVisible());
    QCOMPARE(p.main->LabelStatusName->text(), QStringLiteral("单元训练"));
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("笔画"));
    QCOMPARE(p.main->LabelCount->text(), QStringLiteral("3"));
    QCOMPARE(p.main->LabelRoundCount->text(), QStringLiteral("3/3/1"));
    QVERIFY(!p.Item().isEmpty());
    // The learner must be able to type at once, without clicking into the box first.
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);
  }

  void theMainWindowIsMadeReadyWhileTheSplashShows() {
    WindowProgram p(kDocument, false);
    QVERIFY(p.launcher->isVisible());
    QVERIFY(!p.main->isVisible());
    QVERIFY2(p.main->testAttribute(Qt::WA_WState_Created), "its native window exists");
    QVERIFY(p.main->EditInput->testAttribute(Qt::WA_WState_Polished));
    p.launcher->StartLearning();
    QVERIFY(p.main->isVisible());
    QVERIFY(!p.Item().isEmpty());
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);
  }

  void theSplashShowsFirstAndKeepsOnTopOnlyOnceEveryWindowExists() {
    // An empty folder is enough, as only the launcher is made here and no document is opened.
    zm::test::TempDir dir;
    TFormStart launcher(dir.path());
    launcher.ShowPicture();
    QVERIFY(launcher.isVisible());
    // While the other windows are made, a message box of theirs must not hide behind the
    // splash, and no tick may look for a main window.
    QVERIFY(!(launcher.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!launcher.Timer1->isActive());
    QVERIFY(!launcher.Timer2->isActive());
    launcher.ShowSplash();
    // Changing the flags of a visible Qt window hides it until it is shown again, so visibility is
    // checked anew after the on-top flag is set.
    QVERIFY(launcher.isVisible());
    QVERIFY(launcher.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(launcher.Timer1->isActive());
    QVERIFY(launcher.Timer2->isActive());
    launcher.Timer1->stop();  // no main window here to hand over to
    launcher.Timer2->stop();
  }

  void typedRightAnswerAdvancesTheItemAndUpdatesTheLabels() {
    Program p;
    // Kept before typing, because Item() reads what the window shows at the moment of the call.
    // Each of the three items comes once in a pass, so the next one must differ.
    const QString first = p.Item();
    p.Type(p.Code());
    QVERIFY(p.Item() != first);
    QCOMPARE(p.main->EditInput->text(), QString());
    QCOMPARE(p.main->LabelRightWrongCount->text(), QStringLiteral("100 %"));
    // One of the pass's three answers is done, so the first figure drops from 3 to 2 while the
    // rounds stay at 3.
    QCOMPARE(p.main->LabelRoundCount->text(), QStringLiteral("2/3/1"));
    QVERIFY(p.main->LabelAverageSpeed->text().contains('/'));
    QCOMPARE(p.main->RichEditC->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xA0));
  }

  // Closing the window (Alt+F4, the title bar's button) is quitting: it saves as "退　出" does,
  // and while the progress cannot be written it says so and the window stays.
  void closingTheWindowSavesAndStaysWhileItCannot() {
    Program p;
    p.Type(p.Code());
    const std::filesystem::path kept = p.dir.path() / "kept.dat";
    std::filesystem::rename(p.Document(), kept);
    std::filesystem::create_directory(p.Document());  // no file can be renamed over it
    const std::vector<test::ShownBox> told =
        test::AnswerMessageBoxes([&] { p.main->close(); }, QMessageBox::Ok);
    QCOMPARE(told.size(), std::size_t{1});
    QVERIFY(told[0].text.startsWith(QStringLiteral("学习进度无法保存")));
    QVERIFY(told[0].text.contains(QStringLiteral("程序没有退出")));
    QVERIFY(p.main->isVisible());

    std::filesystem::remove(p.Document());
    std::filesystem::rename(kept, p.Document());
    QVERIFY(test::AnswerMessageBoxes([&] { p.main->close(); }, QMessageBox::Ok).empty());
    QVERIFY(!p.main->isVisible());
    QVERIFY(p.SavedRightAnswers(1));
  }

  // The session's end saves as "退　出" does and leaves the ending to the session manager; a
  // save that fails is told when the learner may be asked, and the logout is cancelled.
  void theSessionsEndSavesOrCancelsTheLogout() {
    struct FakeSessionEnd : SessionEnd {
      bool interaction = true;
      bool released = false;
      bool cancelled = false;
      bool AllowsInteraction() override { return interaction; }
      void Release() override { released = true; }
      void Cancel() override { cancelled = true; }
    };
    for (const bool interaction : {true, false}) {
      Program p;
      p.Type(p.Code());
      p.Type(p.Code());
      FakeSessionEnd session;
      session.interaction = interaction;
      QVERIFY(test::AnswerMessageBoxes([&] { p.main->CommitSessionData(session); }, QMessageBox::Ok)
                  .empty());
      QVERIFY(p.SavedRightAnswers(2));
      QVERIFY(!session.cancelled);
      QCOMPARE(session.released, interaction);
    }

    Program failing;
    failing.Type(failing.Code());
    const std::filesystem::path users = failing.Document().parent_path();
    std::filesystem::remove(failing.Document());
    std::filesystem::create_directory(failing.Document());
    const auto entries = [&] {
      std::set<std::filesystem::path> found;
      for (const auto& entry : std::filesystem::directory_iterator(users)) found.insert(entry);
      return found;
    };
    const std::set<std::filesystem::path> before = entries();
    FakeSessionEnd session;
    const std::vector<test::ShownBox> told = test::AnswerMessageBoxes(
        [&] { failing.main->CommitSessionData(session); }, QMessageBox::Ok);
    QCOMPARE(told.size(), std::size_t{1});
    QVERIFY(told[0].text.startsWith(QStringLiteral("学习进度无法保存")));
    QVERIFY(session.released);
    QVERIFY(session.cancelled);
    QVERIFY(std::filesystem::is_directory(failing.Document()));
    QVERIFY(entries() == before);  // no temporary file left beside it
  }

  // A termination signal saves as "退　出" does and ends the program whatever happens; a failed
  // save is told on standard error, with no box that nobody may be there to answer.
  void aSignalSavesAndEndsWithoutAskingAnything() {
    Program p;
    p.Type(p.Code());
    p.Type(p.Code());
    QVERIFY(
        test::AnswerMessageBoxes([&] { p.main->EndBySignal(SIGTERM); }, QMessageBox::Ok).empty());
    QVERIFY(!p.main->isVisible());
    QVERIFY(p.SavedRightAnswers(2));

    Program failing;
    failing.Type(failing.Code());
    std::filesystem::remove(failing.Document());
    std::filesystem::create_directory(failing.Document());
    QVERIFY(test::AnswerMessageBoxes([&] { failing.main->EndBySignal(SIGTERM); }, QMessageBox::Ok)
                .empty());
    QVERIFY(!failing.main->isVisible());
    QVERIFY(std::filesystem::is_directory(failing.Document()));
  }

  void wrongAnswerTurnsTheItemRed() {
    Program p;
    const QString item = p.Item();
    // None of the unit's codes is z, so this key is wrong for whichever item comes first; Y keeps
    // the answer wrong should a code ever become Z.
    p.Type(p.Code() == "Z" ? "Y" : "Z");
    // A wrong answer empties the box but keeps the item, which has to be answered right before the
    // pass moves on.
    QCOMPARE(p.Item(), item);
    QCOMPARE(p.main->RichEditC->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(p.main->EditInput->text(), QString());
    QCOMPARE(p.main->LabelRightWrongCount->text(), QStringLiteral("0 %"));

    // Answered right at last, the next item is shown in the normal colour.
    p.Type(p.Code());
    QVERIFY(p.Item() != item);
    QCOMPARE(p.main->RichEditC->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xA0));
  }

  void spaceOnAnEmptyBoxShowsTheCodes() {
    Program p;
    QVERIFY(!p.main->PanelM->isVisible());
    // The key goes to the line edit, which would normally insert a space. The box must still be
    // empty afterwards, or the next answer would start with that space.
    QTest::keyClick(p.main->EditInput, Qt::Key_Space);
    QVERIFY(p.main->PanelM->isVisible());
    QCOMPARE(p.main->PanelM->text(), p.Code());
    QCOMPARE(p.main->EditInput->text(), QString());
  }

  void enterStartsATestButNotTheReleaseOfTheSplashKey() {
    Program p;
    // The key that ended the splash was pressed on the launcher; only its release comes here.
    QTest::sendKeyEvent(QTest::Release, p.main->EditInput, Qt::Key_Return, QString(),
                        Qt::NoModifier);
    QVERIFY(!p.main->Core().Pass().Testing());
    // A click is a press and a release, so this time the main window has seen the press as well,
    // and the release counts.
    QTest::keyClick(p.main->EditInput, Qt::Key_Return);
    QVERIFY(p.main->Core().Pass().Testing());
    QCOMPARE(p.main->LabelStatusName->text(), QStringLiteral("单元测试"));
    QCOMPARE(p.main->SpeedButtonTrain->text(), QStringLiteral("单元训练"));
  }

  void layoutOneIsASmallCentredWindow() {
    Program p;
    QCOMPARE(p.main->size(), QSize(797, 536));
    const QRect screen = p.main->screen()->geometry();
    // The screen's own origin is added because on a desktop of several screens it need not be at
    // 0, 0.
    QCOMPARE(p.main->pos(), QPoint(screen.x() + (screen.width() - 797) / 2,
                                   screen.y() + (screen.height() - 536) / 2));
    // A border of 2 pixels on every side: 797 - 4 = 793 and 536 - 4 = 532.
    QCOMPARE(p.main->PanelMain->geometry(), QRect(2, 2, 793, 532));
    QCOMPARE(p.main->LabelClock->x(), 797 - 161);
    // Measured up from the bottom edge by the label's own height, so the gap of 5 pixels holds
    // whatever font sets that height.
    QCOMPARE(p.main->LabelClock->y(), 536 - p.main->LabelClock->height() - 5);
  }

  void libraryPanelPreselectsTheUnitAndSwitchesUnits() {
    Program p;
    QTest::mouseClick(p.main->SpeedButton2, Qt::LeftButton);
    QVERIFY(p.main->PanelSelectLibs->isVisible());
    QVERIFY(!p.main->PanelMain->isVisible());
    QRadioButton* strokes =
        p.main
            ->LibraryRadioButtons[static_cast<std::size_t>(FindLibraryButton(zm::test::G("笔画")))];
    QVERIFY(strokes->isChecked());

    QRadioButton* minor =
        p.main
            ->LibraryRadioButtons[static_cast<std::size_t>(FindLibraryButton(zm::test::G("副根")))];
    // A radio button reacts only on its indicator and label. The click aims near the left edge,
    // since the centre of a button wider than its text could miss both.
    QTest::mouseClick(minor, Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(minor->isChecked());
    QTest::mouseClick(p.main->SpeedButtonOk, Qt::LeftButton);
    QVERIFY(!p.main->PanelSelectLibs->isVisible());
    QVERIFY(p.main->PanelMain->isVisible());
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("副根"));
    // This unit has only one item, so no shuffle can change what is shown.
    QCOMPARE(p.Item(), QStringLiteral("乙"));
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);

    // A test variant's name leads to its unit's button.
    p.main->Handle([&p] {
      p.main->Core().Records().Status().attribute("LibName").set_value(
          zm::test::G("一基根字　").c_str());
      p.main->Core().RefreshStatusLabels();
    });
    QTest::mouseClick(p.main->SpeedButton2, Qt::LeftButton);
    QVERIFY(p.main
                ->LibraryRadioButtons[static_cast<std::size_t>(
                    FindLibraryButton(zm::test::G("一基根字")))]
                ->isChecked());
    // Opening the panel also puts the unit's own name in the label, without the variant's trailing
    // full-width space.
    QCOMPARE(p.main->LabelLibName->text(), QStringLiteral("一基根字"));
  }
};

}  // namespace
}  // namespace zm::trainer

// Supplies a main that creates the QApplication the widgets need. The moc include has to follow in
// this source file because the Q_OBJECT class is defined here and not in a header.
QTEST_MAIN(zm::trainer::TrainerWindowTest)
#include "trainer_window_test.moc"
