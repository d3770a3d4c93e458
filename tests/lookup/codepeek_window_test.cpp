// codepeek's windows offscreen: what typing, the menu, the monitor and dragging do to the
// controls a user sees, and what reaches codepeek.ini.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "common/atomic_file.h"
#include "common/scrambler.h"
#include "lookup/ui/form_angel.h"
#include "lookup/ui/form_main.h"
#include "platform/designed_faces.h"
#include "platform/root_font.h"
#include "tests/support/drawn_faces.h"
#include "tests/support/test_support.h"

namespace zm {
namespace {

using test::G;

// A program folder with a small data set, used as the current folder too (codepeek.ini).
class ProgramFolder {
 public:
  ProgramFolder() {
    std::filesystem::create_directories(folder_ / "data");
    std::filesystem::create_directories(folder_ / "help");
    ScramblerState state;
    WriteScrambled(state, folder_ / "data" / "zmmb.en",
                   G("郑\tugy uagy\n码\tgx\n郑码\tuggx\n学\tuoa\n习\tsd\n通\twxl xlw wxld xslw\n"
                     "面\tgj gjkd\n"));
    // 码's roots begin with the private-use root U+E000; 学 has 15 bytes of base-root codes; 通's
    // four codes make a line longer than the normal box; 面, whose code no split explains, has a
    // note as long as a roots text may be (34 bytes) and no base-root codes.
    WriteScrambled(state, folder_ / "data" / "zmcz.en",
                   G("郑\t丷一大阝\tud a gd y\n码\t\xEE\x80\x80石\tgx\n学\t学\tuo uo uo uo uo "
                     "u\n通\t辶マ用\tw xs ld\n面\t例外字，编码不合拆分规则，需单独记\t\n"));
    WriteFileAtomically(folder_ / "help" / "help_codepeek.txt", G("第一行\r\n第二行\r\n"));
    QDir::setCurrent(QString::fromStdString(folder_.path().string()));
  }
  const std::filesystem::path& path() const { return folder_.path(); }
  std::filesystem::path ini() const { return folder_ / "codepeek.ini"; }

 private:
  test::TempDir folder_;
};

// One run of codepeek: both windows made in start-up order, the dictionary arriving once the
// strip is shown.
struct Codepeek {
  // The order matters: the tests look controls up by name after CreateContents, and angel must
  // hold the dictionary before AttachDictionary hands angel to the strip. When the constructor
  // returns, a lookup can be made at once.
  explicit Codepeek(const std::filesystem::path& folder) : main(folder), angel(folder) {
    main.show();
    main.CreateContents();
    main.FinishStart();
    angel.TakeDictionary(LoadDictionary(folder));
    main.AttachDictionary(angel);
  }
  template <typename T>
  T* Find(const char* name) {
    // A name that matches no control of type T ends the whole test program through qFatal, so
    // callers use the result without a null check.
    T* found = main.findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  QTextEdit* CodeBox() { return Find<QTextEdit>("RichEditBm"); }
  QTextEdit* Input() { return Find<QTextEdit>("RichEditHz"); }
  QAction* Item(const char* name) { return Find<QAction>(name); }
  // Types each character as a key with that text, pressed and released (QTest's own key
  // clicks take ASCII only).
  void Type(const QString& text) {
    Input()->setFocus();
    for (const QChar c : text) {
      // For ASCII letters and digits the Qt key code equals the upper-case character, so a gives
      // Key_A and 7 gives Key_7. Chinese characters and the space go as Key_unknown, and only the
      // event's text says what was typed.
      const auto key = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode())
                                                                 : Qt::Key_unknown;
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
      // The release matters as much as the press: the press puts the text in, the release leads to
      // the lookup. sendEvent returns after the handler has run, so a test can compare the code
      // box straight after Type.
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(Input(), &press);
      QCoreApplication::sendEvent(Input(), &release);
    }
  }

  // Members are made in the order they are declared, whatever the initialiser list says, so main
  // must stay above angel to keep the start-up order. They are destroyed in reverse, angel first.
  TFormMain main;
  TFormAngel angel;
};

// The lines of a text box that do not show whole: a line of its text that wraps, and any line
// holding text that reaches below the box's foot.
QStringList CutLines(QTextEdit* box) {
  QStringList cut;
  const qreal foot = box->viewport()->height();
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() > 1) cut << QStringLiteral("wraps: ") + block.text();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QString text = block.text().mid(line.textStart(), line.textLength());
      if (!text.trimmed().isEmpty() && layout->position().y() + line.y() + line.height() > foot)
        cut << QStringLiteral("below the foot: ") + text;
    }
  }
  return cut;
}

// A rich-text tooltip as it shows: its text, and the faces asked for its first letter.
struct ToolTip {
  QString text;
  QStringList faces;
};
ToolTip ShownToolTip(QTextEdit* box) {
  QTextDocument shown;
  shown.setHtml(box->toolTip());
  QTextCursor cursor(&shown);
  cursor.setPosition(1);
  return {shown.toPlainText(), cursor.charFormat().fontFamilies().toStringList()};
}

// Gives the first font family set on the character at a document position, or an empty string if
// none is set. A cursor reports the format of the character before it, hence the cursor one place
// further on.
QString FaceAt(QTextDocument* document, int position) {
  QTextCursor cursor(document);
  cursor.setPosition(position + 1);
  const QStringList faces = cursor.charFormat().fontFamilies().toStringList();
  return faces.isEmpty() ? QString() : faces.front();
}

class CodepeekWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this slot once, before the first test, so the faces are there for every window
  // made later.
  void initTestCase() { InstallDesignedFaces(); }

  void typedInputReachesTheCodeBox() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    QTextEdit* box = app.CodeBox();
    QCOMPARE(box->toPlainText(), QStringLiteral("\n青禾学苑 编码查询1.1"));

    // A single character with roots gets three lines: its codes from zmmb.en, then its roots and
    // their base-root codes from zmcz.en.
    app.Type(QStringLiteral("郑"));
    QCOMPARE(box->toPlainText(),
             QStringLiteral("郑码编码：ugy uagy\n字根拆分：丷一大阝\n基根代码：ud a gd y"));
    // The mask drops any vertical flags, so that only the horizontal alignment is compared.
    QCOMPARE(box->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);

    // Type adds at the caret, so the input is now 郑码. That is a listed word and gets its own code,
    // not one answer for each character.
    app.Type(QStringLiteral("码"));
    QCOMPARE(box->toPlainText(), QStringLiteral("\n郑码：uggx\n"));
    QCOMPARE(
        box->document()->firstBlock().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    // The result list is filled even though it stays hidden, so its count can be checked while the
    // code box shows the answer.
    QCOMPARE(app.Find<QListWidget>("ListBox")->count(), 1);
    QVERIFY(!app.Find<QListWidget>("ListBox")->isVisible());

    // Upper case from the next lookup on; the box is not redrawn by the menu.
    app.Item("N6")->trigger();
    QCOMPARE(box->toPlainText(), QStringLiteral("\n郑码：uggx\n"));
    // Shift changes no text, but releasing it is enough to repeat the lookup, now with the
    // capitals setting.
    QTest::keyClick(app.Input(), Qt::Key_Shift);
    QCOMPARE(box->toPlainText(), QStringLiteral("\n郑码：UGGX\n"));

    // Backspace twice empties the input and the box.
    QTest::keyClick(app.Input(), Qt::Key_Backspace);
    QTest::keyClick(app.Input(), Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), QString());
  }

  void whatTheInputHoldsWhenTheDictionaryArrivesIsLookedUpThen() {
    // Input before the dictionary, monitor mode, and what the code box shows once it came.
    struct Case {
      QString input;
      bool monitor;
      QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("郑码"), false, QStringLiteral("\n郑码：uggx\n")},
        {QString(), false,
         QStringLiteral("\n青禾学苑 编码查询1.1")},  // nothing typed: the greeting stays
        // The monitor takes the clipboard (学) at once, not at its next tick.
        {QStringLiteral("郑码"), true, QStringLiteral("学：uoa\n")},
    };
    for (const Case& c : cases) {
      // The windows are made by hand here because Codepeek attaches the dictionary in its
      // constructor, and these cases need the time before that.
      ProgramFolder folder;
      TFormMain main(folder.path());
      main.show();
      main.CreateContents();
      auto* box = main.findChild<QTextEdit*>(QStringLiteral("RichEditBm"));
      auto* input = main.findChild<QTextEdit*>(QStringLiteral("RichEditHz"));
      if (c.monitor) main.findChild<QAction*>(QStringLiteral("N7"))->trigger();
      // The clipboard holds 学 in all the cases, so the first two also show that it is ignored
      // while the monitor is off.
      QGuiApplication::clipboard()->setText(QStringLiteral("学"));
      input->setPlainText(c.input);
      main.RichEditHzKeyUp(0);  // the key released before the dictionary came
      // Calls the timer's handler directly, so the tick comes before the dictionary without
      // waiting for the timer.
      if (c.monitor) main.TimerMonitorTimer();
      QCOMPARE(box->toPlainText(), QStringLiteral("\n青禾学苑 编码查询1.1"));
      TFormAngel angel(folder.path());
      angel.TakeDictionary(LoadDictionary(folder.path()));
      // No key or tick follows this call, so the answer compared below must come from attaching
      // the dictionary itself.
      main.AttachDictionary(angel);
      QCOMPARE(box->toPlainText(), c.shown);
    }
  }

  void rootCharactersOfTheCodeBoxAreInTheRootFace() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    app.Type(QStringLiteral("码"));
    QTextDocument* document = app.CodeBox()->document();
    const QTextBlock roots = document->findBlockByNumber(1);
    // Each character here is one UTF-16 unit, so offsets in the line count characters: 字根拆分 takes
    // 0 to 3, the colon 4, the root 5 and 石 6. Checking 4 and 6 as well shows that the root face
    // covers the root alone.
    QCOMPARE(roots.text(), QStringLiteral("字根拆分：") + QChar(0xE000) + QStringLiteral("石"));
    QCOMPARE(FaceAt(document, roots.position() + 4), kSongFace);  // ：
    QCOMPARE(FaceAt(document, roots.position() + 5), kRootFace);
    QCOMPARE(FaceAt(document, roots.position() + 6), kSongFace);
  }

  void enterTidiesTheInputAndLeavesTheCodeBox() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    app.Type(QStringLiteral(" 郑码 "));
    const QString before = app.CodeBox()->toPlainText();
    // The caret must end at 2, behind both characters, since the spaces around them are gone.
    QTest::keyClick(app.Input(), Qt::Key_Return);
    QCOMPARE(app.Input()->toPlainText(), QStringLiteral("郑码"));
    QCOMPARE(app.Input()->textCursor().position(), 2);
    QCOMPARE(app.CodeBox()->toPlainText(), before);
  }

  void theInputTakesAtMostSixteenCharacters() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    // Twenty characters are typed and the last four are refused.
    app.Type(QStringLiteral("郑码学习郑码学习郑码学习郑码学习郑码学习"));
    QCOMPARE(app.Input()->toPlainText(), QStringLiteral("郑码学习郑码学习郑码学习郑码学习"));
    // One word that is not listed: a line for each of its 16 characters, joined by |.
    QVERIFY(app.CodeBox()->toPlainText().startsWith(
        QStringLiteral("郑：ugy uagy|码：gx|学：uoa|习：sd|郑：")));
    // Fifteen bars separate sixteen pieces, so there is none after the last one.
    QCOMPARE(app.CodeBox()->toPlainText().count(QLatin1Char('|')), 15);
  }

  void theInputCutsOnlyBetweenWholeCharacters() {
    // A character beyond the basic plane (𠀀, two UTF-16 units) counts one; what does not fit
    // goes whole, typed or pasted.
    const QString fifteen = QStringLiteral("郑码学习郑码学习郑码学习郑码学");
    struct Case {
      QString before;
      QString entered;
      bool pasted;
      QString kept;
    };
    // The limit counts characters, not UTF-16 units. Fifteen characters and one 𠀀 make 17 units
    // but 16 characters, so it fits. In a𠀀 the a takes the last place and 𠀀 is dropped whole,
    // never cut to half a pair. Sixteen 𠀀 fit although they are 32 units.
    const Case cases[] = {
        {fifteen, QStringLiteral("𠀀"), true, fifteen + QStringLiteral("𠀀")},
        {fifteen, QStringLiteral("𠀀𠀀"), true, fifteen + QStringLiteral("𠀀")},
        {fifteen, QStringLiteral("a𠀀"), true, fifteen + QStringLiteral("a")},
        {fifteen, QStringLiteral("𠀀"), false, fifteen + QStringLiteral("𠀀")},
        {fifteen + QStringLiteral("习"), QStringLiteral("𠀀"), true,
         fifteen + QStringLiteral("习")},
        {fifteen + QStringLiteral("习"), QStringLiteral("𠀀"), false,
         fifteen + QStringLiteral("习")},
        {QStringLiteral("𠀀").repeated(15), QStringLiteral("𠀀𠀀"), true,
         QStringLiteral("𠀀").repeated(16)},
    };
    for (const Case& c : cases) {
      ProgramFolder folder;
      Codepeek app(folder.path());
      QTextEdit* input = app.Input();
      input->setPlainText(c.before);
      // setPlainText leaves the caret at the start, so it is moved for the new text to be added
      // behind the old.
      input->moveCursor(QTextCursor::End);
      if (c.pasted) {
        QGuiApplication::clipboard()->setText(c.entered);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
      } else {
        // Both units of 𠀀 travel in one key event. Type would send them as two, one for each
        // QChar. The release is left out because only the input's text is compared.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.entered);
        QCoreApplication::sendEvent(input, &press);
      }
      QCOMPARE(input->toPlainText(), c.kept);
    }
  }

  // Characters that show nothing (a word copied from a pane that joins its characters with word
  // joiners, a byte-order mark from a file) are dropped however they come in: the input then
  // holds, and the strip shows, what the text without them would give, the caret at its end, and
  // each character takes one place of the sixteen.
  void invisibleMarksInTheInputAreDropped() {
    enum class Way { kTyped, kPasted, kQueried, kMonitored, kCommitted };
    // What the input holds and the code box shows once `text` came in by `way`.
    const auto enter = [](Way way, const QString& text) {
      ProgramFolder folder;
      Codepeek app(folder.path());
      QTextEdit* input = app.Input();
      QGuiApplication::clipboard()->setText(text);
      switch (way) {
        case Way::kTyped:
          app.Type(text);
          break;
        case Way::kPasted:
          input->setFocus();
          QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
          break;
        case Way::kQueried:
          app.Item("N4")->trigger();
          break;
        case Way::kMonitored:
          app.Item("N7")->trigger();
          break;
        case Way::kCommitted: {
          QInputMethodEvent commit;
          commit.setCommitString(text);
          QCoreApplication::sendEvent(input, &commit);
          break;
        }
      }
      return QStringList({input->toPlainText(), QString::number(input->textCursor().position()),
                          app.CodeBox()->toPlainText()});
    };
    const QString sixteen = QStringLiteral("郑码学习郑码学习郑码学习郑码学习");
    QString joinedSixteen = sixteen.left(1);
    for (const QChar c : sixteen.mid(1)) joinedSixteen.append(QChar(0x2060)).append(c);
    struct Case {
      Way way;
      QString entered;
      QString kept;
    };
    const Case cases[] = {
        {Way::kTyped, QStringLiteral("郑\u2060码"), QStringLiteral("郑码")},
        {Way::kPasted, QStringLiteral("郑\u2060码"), QStringLiteral("郑码")},
        {Way::kPasted, QStringLiteral("郑\u200B码"), QStringLiteral("郑码")},
        {Way::kPasted, QStringLiteral("郑\u200C码"), QStringLiteral("郑码")},
        {Way::kPasted, QStringLiteral("郑\u200D码"), QStringLiteral("郑码")},
        {Way::kPasted, QStringLiteral("\uFEFF郑码"), QStringLiteral("郑码")},
        {Way::kQueried, QStringLiteral("郑\u2060码"), QStringLiteral("郑码")},
        {Way::kMonitored, QStringLiteral("郑\u2060码"), QStringLiteral("郑码")},
        {Way::kCommitted, QStringLiteral("郑\u2060码"), QStringLiteral("郑码")},
        // One character, with the view of its roots.
        {Way::kPasted, QStringLiteral("码\u2060"), QStringLiteral("码")},
        {Way::kPasted, joinedSixteen, sixteen},
        {Way::kQueried, joinedSixteen, sixteen},
    };
    for (const Case& c : cases) {
      const QStringList got = enter(c.way, c.entered);
      QCOMPARE(got, enter(c.way, c.kept));
      QCOMPARE(got[0], c.kept);
      QCOMPARE(got[1], QString::number(c.kept.size()));
    }
    // The plain text's answers themselves: the word's code, the character's roots.
    QCOMPARE(enter(Way::kPasted, QStringLiteral("郑码"))[2], QStringLiteral("\n郑码：uggx\n"));
    QVERIFY(
        enter(Way::kPasted, QStringLiteral("码"))[2].startsWith(QStringLiteral("郑码编码：gx\n")));
  }

  void theInputStaysOnOneLineWithTheCaretAtTheEnd() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    QTextEdit* input = app.Input();
    const QString sixteen = QStringLiteral("郑码学习郑码学习郑码学习郑码学习");
    // Typed, or brought in by the clipboard query: sixteen characters are wider than the box.
    app.Type(sixteen);
    QGuiApplication::clipboard()->setText(sixteen);
    // The first pass checks the typed text, the second the same text after the clipboard query has
    // put it in again.
    for (const bool query : {false, true}) {
      if (query) app.Item("N4")->trigger();
      QCOMPARE(input->toPlainText(), sixteen);
      // One layout line means that the text did not wrap; the scroll bar at 0 below shows that it
      // did not move up either.
      QCOMPARE(input->document()->firstBlock().layout()->lineCount(), 1);
      QCOMPARE(input->textCursor().position(), sixteen.size());
      QCOMPARE(input->verticalScrollBar()->value(), 0);
      // The caret, at the end, is inside the box.
      QVERIFY(input->viewport()->rect().contains(input->cursorRect().center()));
    }
  }

  void longBaseRootCodesWidenTheStripToTheLeft() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    // Taken before typing, to compare with once the strip has gone back.
    const QRect normal = app.main.geometry();
    app.Type(QStringLiteral("学"));
    QCOMPARE(app.main.width(), 260);
    // The strip grows from 225 to 260, and its left edge moves by the same 35, so the right edge
    // stays in place. Both boxes grow by 35 too, from 196 to 231.
    QCOMPARE(app.main.x(), normal.x() - 35);
    QCOMPARE(app.CodeBox()->width(), 231);
    QCOMPARE(app.Input()->width(), 231);
    // Emptying the input must restore position and width together; restoring the width alone would
    // leave the strip 35 too far left.
    QTest::keyClick(app.Input(), Qt::Key_Backspace);
    QCOMPARE(app.main.geometry(), normal);
    QCOMPARE(app.CodeBox()->width(), 196);
  }

  void everyLineTheStripShowsIsWhole() {
    struct Case {
      QString input;
      bool monitor;
      QString answer;  // what the box holds, or holds in part, when the pointer rests on it
      int width;
    };
    const QString sixteen = QStringLiteral("郑码学习郑码学习郑码学习郑码学习");
    QStringList lines;
    for (int i = 0; i < 4; ++i) {
      lines << QStringLiteral("郑：ugy uagy") << QStringLiteral("码：gx")
            << QStringLiteral("学：uoa") << QStringLiteral("习：sd");
    }
    const QString joined = lines.join(QLatin1Char('|'));
    const Case cases[] = {
        // Four codes: the strip widens for the line, as far as it needs.
        {QStringLiteral("通"), false,
         QStringLiteral("郑码编码：wxl xlw wxld xslw\n字根拆分：辶マ用\n基根代码：w xs ld"), 0},
        {QStringLiteral("学"), false, QString(), 260},
        // The longest note stands whole where the roots would, in a strip short of the widest.
        {QStringLiteral("面"), false,
         QStringLiteral(
             "郑码编码：gj gjkd\n字根拆分：例外字，编码不合拆分规则，需单独记\n基根代码："),
         387},
        // Two lines in the one-line strip: the second is not half shown.
        {QStringLiteral("郑码 学"), true, QStringLiteral("郑码：uggx\n学：uoa\n"), 225},
        // The strip does not widen for a line it does not show.
        {QStringLiteral("郑码 通"), true, QStringLiteral("郑码：uggx\n通：wxl xlw wxld xslw\n"),
         225},
        // The sixteen lines joined: wrapped in the widest strip, cut where the box ends.
        {sixteen, false, joined, 450},
        {sixteen, true, joined, 450},
    };
    for (const Case& c : cases) {
      ProgramFolder folder;
      Codepeek app(folder.path());
      const int right = app.main.geometry().right();
      if (c.monitor) app.Item("N7")->trigger();
      QGuiApplication::clipboard()->setText(c.input);
      if (c.monitor) {
        app.main.TimerMonitorTimer();
      } else {
        app.Item("N4")->trigger();
      }
      QTextEdit* box = app.CodeBox();
      const bool joinedView = c.input == sixteen;
      QStringList cut = CutLines(box);
      if (joinedView) cut.removeIf([](const QString& line) { return line.startsWith("wraps"); });
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
      QCOMPARE(box->verticalScrollBar()->value(), 0);
      QCOMPARE(app.main.geometry().right(), right);
      QCOMPARE(app.Input()->width(), box->width());
      if (c.width != 0) {
        QCOMPARE(app.main.width(), c.width);
      } else {
        QVERIFY(app.main.width() > 225 && app.main.width() < 260);
      }
      if (box->toPlainText().endsWith(QStringLiteral("…"))) {
        QVERIFY(joinedView || c.monitor);
        const ToolTip tip = ShownToolTip(box);
        QCOMPARE(tip.text, c.answer.trimmed());
        // Its codes in the box's faces, not in the tooltips' own, whose l and I are alike.
        QCOMPARE(tip.faces, QStringList({kRootFace, kSongFace}));
        QVERIFY(c.answer.startsWith(box->toPlainText().chopped(1)));
      } else {
        QCOMPARE(box->toPlainText(), c.answer.isEmpty() ? box->toPlainText() : c.answer);
        QCOMPARE(box->toolTip(), QString());
      }
    }
  }

  void theTitleStripsLabelsShowTheirWholeText() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    auto* strip = app.Find<QWidget>("Panel1");
    for (const bool monitor : {false, true}) {
      if (monitor) app.Item("N7")->trigger();
      for (const char* name : {"LabelTitle", "Label1", "Label3"}) {
        auto* label = app.Find<QLabel>(name);
        if (!label->isVisible() || label->y() >= strip->height()) continue;  // not in this layout
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(needed <= label->height(), name);
        QVERIFY2(strip->rect().contains(label->geometry()), name);
      }
    }
    QVERIFY(app.Find<QLabel>("LabelTitle")->geometry().bottom() <
            app.Find<QLabel>("Label3")->geometry().top());
  }

  void theMonitorShrinksTheStripAndLooksUpNewClipboardText() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    auto* timer = app.main.findChild<QTimer*>(QStringLiteral("TimerMonitor"));
    QVERIFY(!timer->isActive());

    // What the clipboard holds already is looked up as the monitor starts.
    QGuiApplication::clipboard()->setText(QStringLiteral("学"));
    app.Item("N7")->trigger();
    QVERIFY(app.Item("N7")->isChecked());
    QCOMPARE(app.CodeBox()->toPlainText(), QStringLiteral("学：uoa\n"));
    // Copies are told here, as X11 tells them: nothing runs while nothing is copied.
    QVERIFY(!timer->isActive());
    QCOMPARE(app.main.height(), 32);
    QCOMPARE(app.CodeBox()->height(), 26);
    QVERIFY(!app.Find<QLabel>("LabelTitle")->isVisible());
    QVERIFY(app.Find<QLabel>("Label1")->isVisible());
    QVERIFY(app.Item("N2")->isChecked());
    QVERIFY(app.main.windowFlags() & Qt::WindowStaysOnTopHint);

    // A copy is looked up once it is told; a single character with roots is one result line in
    // monitor mode.
    QGuiApplication::clipboard()->setText(QStringLiteral("郑"));
    QTRY_COMPARE_WITH_TIMEOUT(app.CodeBox()->toPlainText(), QStringLiteral("郑：ugy uagy\n"),
                              60000);
    // Copying the same text again is no new text: the new case does not show.
    app.Item("N6")->trigger();
    QGuiApplication::clipboard()->setText(QStringLiteral("郑"));
    app.main.TimerMonitorTimer();
    QCOMPARE(app.CodeBox()->toPlainText(), QStringLiteral("郑：ugy uagy\n"));
    // New text is, and only what the input box holds of it.
    QGuiApplication::clipboard()->setText(QStringLiteral("郑码学习郑码学习郑码学习郑码学习多余"));
    QTRY_COMPARE_WITH_TIMEOUT(app.Input()->toPlainText(),
                              QStringLiteral("郑码学习郑码学习郑码学习郑码学习"), 60000);
    QVERIFY(app.CodeBox()->toPlainText().startsWith(QStringLiteral("郑：UGY UAGY|码：GX|")));

    app.Item("N7")->trigger();
    QVERIFY(!timer->isActive());
    QCOMPARE(app.main.height(), 97);
    QCOMPARE(app.CodeBox()->height(), 64);
    QVERIFY(app.Find<QLabel>("LabelTitle")->isVisible());
    QVERIFY(!app.Find<QLabel>("Label1")->isVisible());
    QVERIFY(app.main.windowFlags() & Qt::WindowStaysOnTopHint);  // unchanged
  }

  void theClipboardQueryShowsTheWindowAndItsAnswer() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    // The window is hidden first, so that its being visible below can only come from the query.
    app.main.hide();
    QGuiApplication::clipboard()->setText(QStringLiteral("学"));
    app.Item("N4")->trigger();
    QVERIFY(app.main.isVisible());
    // Typed or pasted, a single character with roots gets the three-line view when not monitoring.
    QVERIFY(app.CodeBox()->toPlainText().startsWith(QStringLiteral("郑码编码：uoa\n")));
  }

  void theShowHideItemOffersToShowTheStripOnlyWhileItIsHidden() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    QAction* n1 = app.Item("N1");
    const QString show = QStringLiteral("显示查询窗口(&T)");
    const QString hide = QStringLiteral("隐藏查询窗口(&T)");
    QCOMPARE(n1->text(), QStringLiteral("隐藏查询窗口"));
    // Each way the strip is hidden or shown, and what the item offers then.
    struct Step {
      const char* way;
      std::function<void()> act;
      bool shown;
    };
    const Step steps[] = {
        {"the item", [n1] { n1->trigger(); }, false},
        {"the hot key", [&app] { app.main.HotKeyPressed(); }, true},
        {"the item", [n1] { n1->trigger(); }, false},
        {"the item", [n1] { n1->trigger(); }, true},
        {"the strip's button",
         [&app] { QTest::mouseClick(app.Find<QToolButton>("SpeedButton1"), Qt::LeftButton); },
         false},
        {"the clipboard query", [&app] { app.Item("N4")->trigger(); }, true},
        {"the hot key", [&app] { app.main.HotKeyPressed(); }, false},
        {"the tray icon", [&app] { app.main.TrayIcon1Restore(); }, true},
    };
    for (const Step& step : steps) {
      step.act();
      QVERIFY2(app.main.isVisible() == step.shown, step.way);
      QVERIFY2(n1->text() == (step.shown ? hide : show), step.way);
    }
    // The item records what it did, as the settings file always held it.
    n1->trigger();
    app.Item("N6")->trigger();  // a command that saves
    const std::string recorded = "ShowWindow=\"" + test::G("隐藏查询窗口(&amp;T)") + "\"";
    QVERIFY(ReadWholeFile(folder.ini())->find(recorded) != std::string::npos);
  }

  // In a Wayland session whose desktop binds no keys for programs, the item says so and its
  // tip names the command to bind.
  void withoutGlobalKeysTheMenuNamesTheToggleCommand() {
    ProgramFolder folder;
    qputenv("XDG_SESSION_TYPE", "wayland");
    Codepeek app(folder.path());
    qunsetenv("XDG_SESSION_TYPE");
    QAction* n1 = app.Item("N1");
    QCOMPARE(n1->text(), QStringLiteral("隐藏查询窗口\t无全局热键"));
    QVERIFY(n1->toolTip().contains(QStringLiteral("codepeek --toggle")));
    QVERIFY(app.Find<QMenu>("PopupMenu1")->toolTipsVisible());
  }

  void theMenuHasItsItemsInOrder() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    QStringList names;
    QStringList captions;
    for (const QAction* item : app.Find<QMenu>("PopupMenu1")->actions()) {
      names << item->objectName();
      captions << item->text();
    }
    QCOMPARE(names, QStringList({"N1", "N6", "N2", "N4", "N7", "N8", "N5", "N3"}));
    QCOMPARE(captions, QStringList({"隐藏查询窗口", "编码大写显示", "总在最前面", "查询剪贴板",
                                    "监视剪贴板", "随桌面启动", "帮　助", "退　出"}));
    // The first start reads UpCase "0": the check that started ticked is cleared.
    QVERIFY(!app.Item("N6")->isChecked());
  }

  // "随桌面启动" writes the desktop's autostart entry and removes it again, its tick follows the
  // entry (which the desktop's own settings may remove), and Start records the choice.
  void startWithTheDesktopWritesAndRemovesTheAutostartEntry() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    QAction* n8 = app.Item("N8");
    QVERIFY(!n8->isEnabled());  // until the program says where the entry goes
    const std::filesystem::path entry = folder.path() / "config" / "autostart" / "x.desktop";
    app.main.SetAutostart(entry, {"org.qinghe.codepeek", "青禾学苑 编码查询",
                                  folder.path() / "a \"b\" $c" / "codepeek", folder.path()});
    QVERIFY(n8->isEnabled());
    QVERIFY(!n8->isChecked());

    n8->trigger();
    QVERIFY(n8->isChecked());
    const std::string text = ReadWholeFile(entry).value_or("");
    const std::string program = folder.path().string();
    QCOMPARE(text, "[Desktop Entry]\nType=Application\nName=青禾学苑 编码查询\nExec=\"" + program +
                       "/a \\\\\"b\\\\\" \\\\$c/codepeek\"\nIcon=org.qinghe.codepeek\n"
                       "Terminal=false\nX-GNOME-Autostart-enabled=true\nPath=" +
                       program + "\n");
    QVERIFY(ReadWholeFile(folder.ini()).value_or("").find("Start=\"1\"") != std::string::npos);

    n8->trigger();
    QVERIFY(!n8->isChecked());
    QVERIFY(!std::filesystem::exists(entry));
    QVERIFY(ReadWholeFile(folder.ini()).value_or("").find("Start=\"0\"") != std::string::npos);

    n8->trigger();
    std::filesystem::remove(entry);
    app.main.N1Click();  // any command shows the menu's state again
    QVERIFY(!n8->isChecked());
  }

  void theMenuAndTheMessageBoxesShareOneClearFace() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    auto* menu = app.Find<QMenu>("PopupMenu1");
    // The tray icon opens the same menu as the code box.
    QCOMPARE(app.Find<QSystemTrayIcon>("TrayIcon1")->contextMenu(), menu);
    // A box as start-up shows one.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("codepeek"),
                    QStringLiteral("本次的设置不会被保存。"));
    // Its Latin letters too: the caption N1 takes once the strip is hidden.
    for (const QFont& font : {menu->font(), box.font()}) {
      QCOMPARE(test::DrawingFamilies(font, QStringLiteral("显示查询窗口(&T)")),
               QStringList{kUiFace.toLower()});
    }
  }

  void aRightClickOnTheCodeBoxOrTheLabelsOpensTheMenu() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    auto* menu = app.Find<QMenu>("PopupMenu1");
    // A text edit gets its mouse events on its viewport, so that is the target there. The casts
    // give the list one element type, which the loop needs.
    for (QWidget* target :
         {app.CodeBox()->viewport(), static_cast<QWidget*>(app.Find<QLabel>("LabelTitle")),
          static_cast<QWidget*>(app.Find<QLabel>("Label3"))}) {
      QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
      QTRY_VERIFY(menu->isVisible());
      // Without this the menu would still be open for the next target, and its check would pass
      // whatever the click did.
      menu->hide();
    }
    QTest::mouseClick(app.Find<QLabel>("Image1"), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // That something does not happen cannot be waited for, so the event loop gets a short while in
    // which a late menu would appear.
    QTest::qWait(20);
    QVERIFY(!menu->isVisible());
  }

  void theHelpWindowShowsItsTextAndClosesAndOpensAgain() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    QVERIFY(app.angel.helpError().isEmpty());
    QVERIFY(!app.angel.isVisible());
    QCOMPARE(app.angel.windowTitle(), QStringLiteral("青禾学苑－郑码查询工具"));
    // The second round shows that the close button leaves a window that can be opened again with
    // its text.
    for (int i = 0; i < 2; ++i) {
      app.Item("N5")->trigger();
      QVERIFY(app.angel.isVisible());
      // The file has CR LF endings and one after the last line; the window gives plain line feeds
      // and no empty line at the end.
      QCOMPARE(app.angel.findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
               QStringLiteral("第一行\n第二行"));
      QTest::mouseClick(app.angel.findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
      QVERIFY(!app.angel.isVisible());
    }
  }

  void aMissingHelpFileIsReportedAndLookupsStillWork() {
    ProgramFolder folder;
    // Removed before the windows are made, so that they never find it.
    std::filesystem::remove(folder.path() / "help" / "help_codepeek.txt");
    Codepeek app(folder.path());
    QVERIFY(app.angel.helpError().contains(QStringLiteral("help_codepeek.txt")));
    app.Type(QStringLiteral("郑码"));
    QCOMPARE(app.CodeBox()->toPlainText(), QStringLiteral("\n郑码：uggx\n"));
  }

  void firstStartPlacesTheStripAtTheBottomRightAndADragIsKept() {
    ProgramFolder folder;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QPoint dropped;
    {
      Codepeek app(folder.path());
      QCOMPARE(app.main.size(), QSize(225, 97));
      // The strip touches the right edge and leaves 30 pixels below it: 127 is its height of 97
      // plus 30. On a screen of 800 by 800 it would stand at 575, 673.
      QCOMPARE(app.main.pos(), QPoint(screen.width() - 225, screen.height() - 127));
      QVERIFY(std::filesystem::exists(folder.ini()));
      // Offscreen there is no system move: the strip follows the mouse, whatever the button.
      auto* image = app.Find<QLabel>("Image1");
      QTest::mousePress(image, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
      // Points are relative to the label, so going from 10, 10 to -190, -290 drags the strip 200
      // left and 300 up.
      QTest::mouseMove(image, QPoint(10 - 200, 10 - 300));
      QTest::mouseRelease(image, Qt::RightButton, Qt::NoModifier, QPoint(10 - 200, 10 - 300));
      dropped = app.main.pos();
      QCOMPARE(dropped, QPoint(screen.width() - 225 - 200, screen.height() - 127 - 300));
      // The first run quits and its windows are destroyed at the end of this block, so the second
      // can know the position only from what was stored.
      app.Item("N3")->trigger();
    }
    Codepeek again(folder.path());
    QCOMPARE(again.main.pos(), dropped);
  }

  void storedStayOnTopAndMonitorAreAppliedAtStart() {
    ProgramFolder folder;
    WriteFileAtomically(
        folder.ini(),
        "<codepeek><Setting Left='10' Top='20' StayOnTop='0' UpCase='1' Monitor='1'/></codepeek>");
    Codepeek app(folder.path());
    QCOMPARE(app.main.pos(), QPoint(10, 20));
    QVERIFY(app.Item("N7")->isChecked());
    // The stored StayOnTop is 0, yet the item is checked, because the stored monitor setting turns
    // it on.
    QVERIFY(app.Item("N2")->isChecked());
    QVERIFY(app.Item("N6")->isChecked());
    QVERIFY(app.main.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(app.main.height(), 32);
    // The test wrote the attributes in single quotes, so finding the value 1 in double quotes
    // shows that the program saved the file again with the changed setting.
    QVERIFY(ReadWholeFile(folder.ini())->find("StayOnTop=\"1\"") != std::string::npos);
  }

  void missingPicturesLeaveAPlainStripAndADrawnIcon() {
    ProgramFolder folder;
    Codepeek app(folder.path());
    // ProgramFolder makes no picture files, so the label has no pixmap, while the window icon must
    // still give an image at 64 by 64.
    QVERIFY(app.Find<QLabel>("Image1")->pixmap().isNull());
    QVERIFY(!app.main.windowIcon().isNull());
    QVERIFY(!app.main.windowIcon().pixmap(64, 64).isNull());
  }
};

}  // namespace
}  // namespace zm

// Makes the application object and runs the slots in the order they are declared. The class is in
// an unnamed namespace but can be named through zm within this file. The moc include below must
// follow the class, whose definition the generated code needs.
QTEST_MAIN(zm::CodepeekWindowTest)
#include "codepeek_window_test.moc"
