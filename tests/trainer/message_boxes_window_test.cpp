// The trainer's message boxes as the learner reads them, offscreen: their buttons in Chinese,
// as the rest of the window is, and their face, from the start to the settings panel.

#include <QPushButton>
#include <QTest>

#include "platform/designed_faces.h"
#include "platform/qt_translations.h"
#include "tests/support/drawn_faces.h"
#include "tests/support/message_boxes.h"
#include "tests/trainer/window_program.h"

namespace zm::trainer {
namespace {

// A learner whose show/hide key is none, so that registering it fails: the start and the
// settings panel tell of the conflict. 笔画 has a record with a test to clear.
constexpr const char* kDocument =
    "<?xml version=\"1.0\"?>"
    "<User StatusName=\"Train\" Score=\"0\" Date=\"2024-01-01\" HotKey=\"0\" "
    "ShowSimilarRoot=\"0\" WindowsLayout=\"1\" AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" "
    "DisplayType=\"1\"><Libs>"
    "<Lib LibName=\"笔画\" LibNo=\"0\" Used=\"1\"><I c=\"一\" m=\"a\" t=\"BB8\"/></Lib></Libs>"
    "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\">"
    "<Lib LibName=\"笔画\" UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" "
    "RightCount=\"0\" TestCount=\"1\" LastSavePos=\"1\" RoundCount=\"1\" TailTrainMaxTimes=\"3\">"
    "<Test No=\"0\"> 045 040 025</Test><Test No=\"1\">first</Test></Lib></Train></User>";

class MessageBoxesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // As the program starts.
  void initTestCase() {
    InstallDesignedFaces();
    QVERIFY(InstallQtTranslations(*qApp));
  }

  void everyBoxSpeaksChinese() {
    std::unique_ptr<WindowProgram> p;
    std::vector<test::ShownBox> boxes = test::AnswerMessageBoxes(
        [&p] { p = std::make_unique<WindowProgram>(kDocument); }, QMessageBox::Ok);
    const auto answer = [&boxes](QMessageBox::StandardButton button,
                                 const std::function<void()>& action) {
      for (test::ShownBox& box : test::AnswerMessageBoxes(action, button)) boxes.push_back(box);
    };
    answer(QMessageBox::Ok, [&p] {
      QTest::keyClicks(p->main->EditInput, QStringLiteral(":C abc"));
      p->Key(Qt::Key_Return);
    });
    answer(QMessageBox::Ok, [&p] {
      QTest::mouseClick(p->main->SpeedButtonSetup, Qt::LeftButton);
      QTest::mouseClick(p->main->SpeedButton5, Qt::LeftButton);
    });
    answer(QMessageBox::No, [&p] {
      QTest::mouseClick(p->main->SpeedButtonStatus, Qt::LeftButton);
      QTest::mouseClick(p->main->SpeedButton7, Qt::LeftButton);
    });

    QStringList texts;
    for (const test::ShownBox& box : boxes) {
      texts << box.text;
      for (const QString& button : box.buttons)
        QVERIFY2(test::SpeaksChinese(button), qPrintable(box.text + QStringLiteral(": ") + button));
      // The face of every box and menu, not the thin one fontconfig would find for Chinese.
      QCOMPARE(test::DrawingFamilies(box.font, box.text), QStringList{kUiFace.toLower()});
    }
    QCOMPARE(texts, QStringList({QStringLiteral("热键冲突！"),
                                 QStringLiteral("  指定测试数量命令格式\t\r  :C 数值"),
                                 QStringLiteral("热键冲突！"),
                                 QStringLiteral("要清除当前单元所有测试记录吗？")}));
    QCOMPARE(boxes.back().buttons.size(), 2);  // Yes and No
  }
};

}  // namespace
}  // namespace zm::trainer

QTEST_MAIN(zm::trainer::MessageBoxesWindowTest)
#include "message_boxes_window_test.moc"
