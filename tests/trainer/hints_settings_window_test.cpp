// Hints, the key table, the lookup box, the settings panel, the help window and the About box
// as the learner sees them, offscreen.

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <chrono>

#include "common/atomic_file.h"
#include "common/code_table.h"
#include "tests/trainer/window_program.h"
#include "trainer/ui/about_box.h"
#include "trainer/ui/form_help.h"
#include "trainer/ui/hot_key_box.h"

namespace zm::trainer {
namespace {

// 笔画: one root with its association. 长联想: a test unit whose association fills a line.
const char* const kDocument =
    "<?xml version=\"1.0\"?>"
    "<User StatusName=\"Train\" Score=\"0\" Date=\"2024-01-01\" HotKey=\"120\" "
    "ShowSimilarRoot=\"0\" WindowsLayout=\"1\" "
    "AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"0\"><Libs>"
    "<Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\"><I c=\"一\" m=\"a\" a=\"横\" t=\"BB8\"/></Lib>"
    "<Lib LibName=\"长联想\" LibNo=\"0\" Used=\"1\">"
    "<I c=\"一\" m=\"a\" a=\"例字：王 cvvv 三 cdvv 丁 ai 天 gdvv 二 bd 工 bi 十 ed 土 ba 下 ai\" "
    "t=\"BB8\"/></Lib>"
    "</Libs><Train LibName=\"%s\" TotalTime=\"0\" Grade=\"0\"/></User>";

// The help window's document, taken from the current folder as the program does.
const char* const kHelp =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>"
    "<Help Name=\"手册\"><Topics><T Name=\"必读\"/><T Name=\"---------\"/><T "
    "Name=\"手册\"/></Topics>"
    "<Texts><Item Name=\"必读\">先读这里</Item><Item Name=\"手册\">怎样练习</Item></Texts></Help>";

// Chinese text typed as an input method hands it over: key events that carry the text.
void TypeText(QWidget* widget, const QString& text) {
  // One press and one release go out for each UTF-16 unit, which is one whole character for the
  // Chinese used here; a character beyond the basic plane would arrive in two halves.
  // Qt::Key_unknown matches no shortcut, so the widget has just the text to act on.
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// The window under test with its help window and About box, all on the temporary folder of the
// base. The base is built first, so main exists when the constructor hands it the two windows. It
// gets plain pointers: this struct owns them and they must be alive whenever main opens them.
struct Program : WindowProgram {
  // The unit must name one of the two libraries in kDocument, since it becomes the LibName of the
  // Train element. The string from Document lives until the base constructor returns, so the text
  // has to be used up or copied there.
  explicit Program(const char* unit = "笔画") : WindowProgram(Document(unit).c_str()) {
    help = std::make_unique<TFormHelp>(FoldersBesideProgram(dir.path(), dir.path()));
    about = std::make_unique<TAboutBox>(dir.path());
    main->SetHelpWindows(help.get(), about.get());
    main->activateWindow();
    // The panes take typing only in the active window, as the learner's would.
    if (!QTest::qWaitForWindowActive(main.get())) qWarning("the main window did not become active");
  }
  // Puts the unit in place of the single %s. Without that mark find would give npos and replace
  // would throw std::out_of_range.
  static std::string Document(const char* unit) {
    std::string document = kDocument;
    document.replace(document.find("%s"), 2, unit);
    return document;
  }
  // Sends the key where a real keyboard would, to the widget with the focus, or to the window
  // itself while none has it.
  void Key(Qt::Key key) {
    QWidget* target = main->focusWidget() != nullptr ? main->focusWidget() : main.get();
    QTest::keyClick(target, key);
  }
  // Types straight into the answer box wherever the focus is. A command counts once Return follows
  // it.
  void Command(const QString& text) {
    QTest::keyClicks(main->EditInput, text);
    QTest::keyClick(main->EditInput, Qt::Key_Return);
  }

  std::unique_ptr<TFormHelp> help;
  std::unique_ptr<TAboutBox> about;
};

// Qt Test runs the private slots one by one. Each builds its own Program, so settings, counts and
// files of one test do not reach the next.
class HintsSettingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The key of the other picture swaps the pictures and leaves the table open; the key of the
  // picture on show closes it. Hence F3, F4, F4 goes from picture 1 to picture 2 to none.
  void f3AndF4ToggleTheKeyTablePictures() {
    Program p;
    QVERIFY(!p.main->PanelZmTable->isVisible());
    p.Key(Qt::Key_F3);
    QVERIFY(p.main->PanelZmTable->isVisible());
    QCOMPARE(p.main->PanelZmTable->pos(), QPoint(207, 37));
    QVERIFY(p.main->Imagezm1->isVisible());
    QVERIFY(!p.main->Imagezm2->isVisible());
    p.Key(Qt::Key_F4);
    QVERIFY(p.main->Imagezm2->isVisible());
    QVERIFY(!p.main->Imagezm1->isVisible());
    p.Key(Qt::Key_F4);
    QVERIFY(!p.main->PanelZmTable->isVisible());
  }

  void aHintShowsTheCodesAndTheAssociationForASecond() {
    Program p;
    // Taken before the key press, so the time measured is never shorter than the time the panel
    // was up. A slow machine can only lengthen it, which the lower bound of 900 ms allows.
    const auto start = std::chrono::steady_clock::now();
    p.Key(Qt::Key_Space);
    QVERIFY(p.main->PanelM->isVisible());
    // The document holds a small a; DisplayType 0 shows it as a capital.
    QCOMPARE(p.main->PanelM->text(), QStringLiteral("A"));
    QCOMPARE(p.main->RichEditAssociate->toPlainText(), QStringLiteral("\n\n横"));
    // Asking for the code fails the item, and its text turns red to say so.
    QCOMPARE(p.main->RichEditC->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
    // Runs the event loop while it waits, without which the hiding timer could not fire. The long
    // limit matters just when the test fails.
    QTRY_VERIFY_WITH_TIMEOUT(!p.main->PanelM->isVisible(), 60000);
    QVERIFY(std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(900));
    // The memory pane stays until the next item.
    QCOMPARE(p.main->RichEditAssociate->toPlainText(), QStringLiteral("\n\n横"));
  }

  void aLongTestHintIsSetSmallerInALowerPane() {
    // The two units differ in the length of the association. "A 横" fits on one line and keeps 21
    // points in a pane 47 high; the long one drops to 12 points in a pane 37 high.
    for (const char* unit : {"笔画", "长联想"}) {
      Program p(unit);
      // Return with no answer typed starts the test, as the test panel then shows.
      p.Key(Qt::Key_Return);
      QVERIFY(p.main->PanelTest->isVisible());
      p.Key(Qt::Key_Space);
      QVERIFY(p.main->RichEditM->isVisible());
      QVERIFY(p.main->RichEditM->toPlainText().startsWith(QStringLiteral("A ")));
      const bool oneLine = QString::fromUtf8(unit) == QStringLiteral("笔画");
      QCOMPARE(p.main->RichEditM->font().pointSize(), oneLine ? 21 : 12);
      QCOMPARE(p.main->RichEditM->height(), oneLine ? 47 : 37);
      // In a test the association stands behind the codes, so the memory pane has nothing to show.
      QCOMPARE(p.main->RichEditAssociate->toPlainText(), QString());
    }
  }

  void theLookupBoxShowsACodeAndEscGivesTheDrillBack() {
    Program p;
    CodeTable table;
    table.LoadFromText(zm::test::G("郑码\tuggx\n"));
    // The core is given the address of the table, so the table must stay alive while words are
    // looked up.
    p.main->Core().SetCodeTable(&table);
    // Kept to compare with later: leaving the lookup box must bring the answer box back to this
    // very place.
    const int inputLeft = p.main->EditInput->x();
    p.main->EditLookup->setFocus();
    TypeText(p.main->EditLookup, QStringLiteral("郑码"));
    QCOMPARE(p.Item(), QStringLiteral("郑码"));
    QVERIFY(p.main->PanelM->isVisible());
    QCOMPARE(p.main->PanelM->text(), QStringLiteral("UGGX"));
    QCOMPARE(p.main->PanelM->pos(), QPoint(48, 95));
    // An x of -500 lies left of the window, which takes the answer box out of view.
    QCOMPARE(p.main->EditInput->x(), -500);
    // Keys typed here are no answers.
    QCOMPARE(p.main->Core().Figures().RightCount() + p.main->Core().Figures().WrongCount(), 0);

    QTest::keyClick(p.main->EditLookup, Qt::Key_Escape);
    QCOMPARE(p.main->EditLookup->text(), QString());
    QCOMPARE(p.Item(), QStringLiteral("一"));
    QVERIFY(!p.main->PanelM->isVisible());
    QCOMPARE(p.main->EditInput->x(), inputLeft);
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);
    // Typing reaches the drill again: a is the code of 一, so the count of right answers goes from
    // 0 to 1.
    p.Type(QStringLiteral("a"));
    QCOMPARE(p.main->Core().Figures().RightCount(), 1);

    // A click on the item panel leaves the box as well.
    p.main->EditLookup->setFocus();
    // Esc has put everything back, so a second lookup is needed before the click has anything to
    // undo.
    TypeText(p.main->EditLookup, QStringLiteral("郑码"));
    QCOMPARE(p.main->EditInput->x(), -500);
    QTest::mouseClick(p.main->ImageText, Qt::RightButton, {}, QPoint(400, 120));
    QCOMPARE(p.main->EditLookup->text(), QString());
    QCOMPARE(p.main->EditInput->x(), inputLeft);
  }

  // A word pasted with characters that show nothing in it (copied from a page that holds its
  // words together) is looked up as it shows, and the box keeps only what shows.
  void theLookupBoxDropsInvisibleMarks() {
    Program p;
    CodeTable table;
    table.LoadFromText(zm::test::G("郑码\tuggx\n"));
    p.main->Core().SetCodeTable(&table);
    p.main->EditLookup->setFocus();
    // One mark stands before the word, one inside and one after it, so trimming the ends alone
    // would not pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("\uFEFF郑\u2060码\u200B"));
    // Pasting brings the whole text in one change, unlike TypeText, which brings it character by
    // character.
    QTest::keyClick(p.main->EditLookup, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.Item(), QStringLiteral("郑码"));
    QCOMPARE(p.main->PanelM->text(), QStringLiteral("UGGX"));
    QCOMPARE(p.main->EditLookup->text(), QStringLiteral("郑码"));
  }

  void anyButtonOnTheBackgroundMovesTheWindow() {
    Program p;
    const QPoint start = p.main->pos();
    QTest::mousePress(p.main->ImageBackground, Qt::RightButton, {}, QPoint(300, 20));
    QTest::mouseMove(p.main->ImageBackground, QPoint(330, 40));
    // The pointer goes from (300, 20) to (330, 40), so the window must shift by (30, 20). The move
    // may need a turn of the event loop, hence the retry.
    QTRY_COMPARE(p.main->pos(), start + QPoint(30, 20));
    QTest::mouseRelease(p.main->ImageBackground, Qt::RightButton, {}, QPoint(330, 40));
  }

  void theSettingsPanelSetsSmallLettersIn21PointArialAndAHotKey() {
    Program p;
    // While the settings are open the text panel is gone and the main panel takes no input, so the
    // drill cannot go on behind them.
    QTest::mouseClick(p.main->SpeedButtonSetup, Qt::LeftButton);
    QVERIFY(p.main->PanelSetup->isVisible());
    QVERIFY(!p.main->PanelText->isVisible());
    QVERIFY(!p.main->PanelMain->isEnabled());
    QCOMPARE(p.main->PanelSetup->width(), 402);
    // Centred in the window, then moved 115 to the right and 20 down.
    QCOMPARE(p.main->PanelSetup->pos(),
             QPoint((p.main->width() - 402) / 2 + 115,
                    (p.main->height() - p.main->PanelSetup->height()) / 2 + 20));
    QVERIFY(p.main->DisplayTypeButtons[0]->isChecked());
    QCOMPARE(p.main->CSpinEditTailTrainItemsCount->minimum(), 1);
    QCOMPARE(p.main->CSpinEditTailTrainItemsCount->maximum(), 1);

    // A radio button takes clicks on its mark and label alone. The default point, the middle of
    // the widget, could fall beyond a short label.
    QTest::mouseClick(p.main->DisplayTypeButtons[1], Qt::LeftButton, {}, QPoint(5, 10));
    p.main->HotKey->setFocus();
    QTest::keyClick(p.main->HotKey, Qt::Key_A);
    // A key that types text is no show/hide key alone.
    QCOMPARE(p.main->HotKey->Value(), 120);
    QTest::keyClick(p.main->HotKey, Qt::Key_F8, Qt::ControlModifier);
    // The modifier sits in the high bits and the virtual key code in the low byte: 0x4000 for Ctrl
    // and 119 for F8. The 120 from the document is F9 by itself.
    QCOMPARE(p.main->HotKey->Value(), 0x4000 | 119);
    QCOMPARE(p.main->HotKey->text(), QStringLiteral("Ctrl+F8"));
    QTest::mouseClick(p.main->SpeedButton3, Qt::LeftButton);

    QVERIFY(!p.main->PanelSetup->isVisible());
    QVERIFY(p.main->PanelText->isVisible());
    QCOMPARE(p.main->EditInput->font().family(), QStringLiteral("Arial"));
    QCOMPARE(p.main->EditInput->font().pointSize(), 21);
    QCOMPARE(p.main->EditInput->height(), 36);
    QCOMPARE(p.main->PanelM->font().family(), QStringLiteral("Arial"));
    QCOMPARE(p.main->PanelM->font().pointSize(), 21);
    // The caption is rewritten in small letters at once, though no hint has been asked for.
    QCOMPARE(p.main->PanelM->text(), QStringLiteral("a"));
    QCOMPARE(p.main->Core().Settings().HotKey(), 0x4000 | 119);
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);
  }

  void theHelpWindowListsTopicsAndTitlesThemInTwoForms() {
    Program p;
    // The help window was built before this file exists, so the test also needs the file to be
    // read on opening and not on construction.
    std::filesystem::create_directories(p.dir.path() / "help");
    QVERIFY(WriteFileAtomically(p.dir.path() / "help" / "help.txt", zm::test::G(kHelp)));
    QTest::mouseClick(p.main->SpeedButtonStartHelp, Qt::LeftButton);
    QVERIFY(p.help->isVisible());
    QCOMPARE(p.help->size(), QSize(776, 497));
    QVERIFY(!p.main->isEnabled());
    QCOMPARE(p.help->ListBox->count(), 3);
    // Rows count from 0. The Name of the Help element picks the topic shown first, here 手册 in the
    // third row.
    QCOMPARE(p.help->ListBox->currentRow(), 2);
    // The title on opening has a full-width colon; a title set by a click has an ASCII colon and a
    // space.
    QCOMPARE(p.help->LabelTitle->text(), QStringLiteral("《青禾学苑》帮助：手册"));
    QCOMPARE(p.help->MemoHelp->toPlainText(), QStringLiteral("怎样练习"));

    // Item rectangles are in the coordinates of the viewport, and the viewport is the widget that
    // receives the mouse, so the click goes there and not to the list.
    const auto click = [&p](int row) {
      QListWidget* list = p.help->ListBox;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(row)).center());
    };
    click(0);
    QCOMPARE(p.help->LabelTitle->text(), QStringLiteral("《青禾学苑》帮助: 必读"));
    QCOMPARE(p.help->MemoHelp->toPlainText(), QStringLiteral("先读这里"));
    // The row of dashes has no entry under Texts, so clicking it leaves the title of the topic
    // before.
    click(1);
    QCOMPARE(p.help->LabelTitle->text(), QStringLiteral("《青禾学苑》帮助: 必读"));

    QTest::mouseClick(p.help->SpeedButton1, Qt::LeftButton);
    QVERIFY(!p.help->isVisible());
    QVERIFY(p.main->isEnabled());
    QVERIFY(p.main->PanelMain->isVisible());
    QCOMPARE(p.main->focusWidget(), p.main->EditInput);
  }

  void aHelpWindowWithoutItsFileOpensEmptyAndLetsTheLearnerBack() {
    Program p;
    p.Command(QStringLiteral(":help"));
    QVERIFY(p.help->isVisible());
    QCOMPARE(p.help->ListBox->count(), 0);
    QTest::keyClick(p.help.get(), Qt::Key_Escape);
    QVERIFY(!p.help->isVisible());
    QVERIFY(p.main->isEnabled());
    // Opening and closing the empty window must not leave a help file behind.
    QVERIFY(!std::filesystem::exists(p.dir.path() / "help" / "help.txt"));
  }

  void typedUnitHelpIsKeptAfterModifyHelp() {
    Program p;
    p.Command(QStringLiteral(":modifyhelp"));
    QTest::mouseClick(p.main->SpeedButton2, Qt::LeftButton);
    // A read-only memo would ignore the typed text, so this is checked before typing.
    QVERIFY(!p.main->MemoHelp->isReadOnly());
    p.main->MemoHelp->setFocus();
    TypeText(p.main->MemoHelp, QStringLiteral("横竖"));
    QCOMPARE(p.main->MemoHelp->toPlainText(), QStringLiteral("横竖"));
    QTest::mouseClick(p.main->SpeedButton4, Qt::LeftButton);
    // The file is in code page 936 and the literals here are UTF-8, so it is converted before the
    // search. A file that was not written gives an empty string, and the check below fails.
    const std::string saved =
        Cp936ToUtf8(ReadWholeFile(p.dir.path() / "help" / "unithelp.txt").value_or(""));
    QVERIFY2(saved.find("<Item Name=\"笔画\">横竖</Item>") != std::string::npos, saved.c_str());
  }

  void theAboutBoxKeepsTheMainWindowWaiting() {
    Program p;
    p.Command(QStringLiteral(":showversioninfo"));
    QVERIFY(p.about->isVisible());
    QVERIFY(!p.main->isEnabled());
    // Looks for the two names alone, so the wording around them may change.
    QVERIFY(p.about->Comments->text().contains(QStringLiteral("fcitx-table-zhengma")));
    QVERIFY(p.about->Comments->text().contains(QStringLiteral("rime-essay")));
    QTest::mouseClick(p.about->OKButton, Qt::LeftButton);
    QVERIFY(!p.about->isVisible());
    QVERIFY(p.main->isEnabled());
  }
};

}  // namespace
}  // namespace zm::trainer

// Supplies main with a QApplication. The .moc include below is needed because the class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(zm::trainer::HintsSettingsWindowTest)
#include "hints_settings_window_test.moc"
