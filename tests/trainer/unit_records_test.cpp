// A unit's records as the learner moves between them: the coding-rule units (10 to 19) train
// under their own name and test under the name followed by an ideographic space, so every
// test and every return to training leaves one record for another; opening another unit
// leaves both behind. No figure may go backwards on the way, and nothing of one unit may
// follow the learner into the next.

#include <gtest/gtest.h>

#include <functional>

#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/library_buttons.h"
#include "trainer/core/time_text.h"

namespace zm::trainer::test {
namespace {

// 一基根字 (10) with its test library, and two root units; every item answers to one letter.
// The learner has trained 一基根字 before: 10 right, 2 wrong, 100 s in the unit, 50 s in all.
// `variantRecord` adds the record of earlier tests of 一基根字 (its test size 300).
DocumentParts CodingRuleUnit(bool variantRecord = false) {
  const std::string rootItems = Item("王", "a") + Item("土", "b") + Item("大", "c");
  DocumentParts parts;
  parts.libs = Library("一基根字", 10, rootItems) + Library("一基根字　", 10, rootItems) +
               Library("笔画", 0, Item("一", "a") + Item("丨", "a")) +
               Library("副根", 0, Item("乙", "a") + Item("丶", "a") + Item("乚", "a"));
  const std::string record =
      "<Lib LibName=\"一基根字\" UnitTime=\"100000\" RecordSpeed=\"0\" Score=\"0\" "
      "WrongCount=\"2\" RightCount=\"10\" "
      "TestCount=\"0\" LastSavePos=\"0\" RoundCount=\"1\" TailTrainMaxTimes=\"3\"/>";
  const std::string variant =
      "<Lib LibName=\"一基根字　\" UnitTime=\"100000\" RecordSpeed=\"0\" Score=\"0\" "
      "WrongCount=\"0\" "
      "RightCount=\"0\" TestCount=\"0\" LastSavePos=\"0\" RoundCount=\"1\" TailTrainMaxTimes=\"3\" "
      "TailTestItemsCount=\"300\"/>";
  parts.status = "<Train LibName=\"一基根字\" TotalTime=\"50000\" Grade=\"0\">" + record +
                 (variantRecord ? variant : "") + "</Train>";
  return parts;
}

// The figures a learner watches, in memory and on the labels.
struct Figures {
  std::int32_t totalTime, unitTime, right, wrong;
  std::string totalLabel, unitLabel;
};

class UnitRecordsTest : public TrainerTest {
 protected:
  Figures Now() const {
    return {trainer->Figures().TotalTime(),  trainer->Figures().UnitTime(),
            trainer->Figures().RightCount(), trainer->Figures().WrongCount(),
            trainer->View().LabelTotalTime,  trainer->View().LabelUnitTime};
  }
  // Checks that the figures shown match the ones held and that no time went down since the
  // last step.
  void Step(const std::string& what) {
    const Figures f = Now();
    EXPECT_EQ(f.totalLabel, ClockText(f.totalTime)) << what;
    EXPECT_EQ(f.unitLabel, ClockText(f.unitTime)) << what;
    EXPECT_GE(f.totalTime, last.totalTime) << what;
    EXPECT_GE(f.unitTime, last.unitTime) << what;
    last = f;
  }
  void Open(const char* unit, bool test = false) {
    trainer->OpenLibraryPanel();
    trainer->RadioButton0Click(FindLibraryButton(G(unit)));
    if (test) {
      trainer->SpeedButton1Click();
    } else {
      trainer->SpeedButtonOkClick();
    }
  }
  void Quit() { ASSERT_TRUE(trainer->SpeedButtonQuitClick()); }

  // An attribute of a unit record or of the status as last saved.
  std::string Saved(const std::string& recordName, const char* attribute) {
    pugi::xml_document saved;
    const std::string text = SavedDocument();
    EXPECT_TRUE(saved.load_string(text.c_str()));
    const pugi::xml_node status = saved.document_element().child("Train");
    if (recordName.empty()) return status.attribute(attribute).value();
    return status.find_child_by_attribute("Lib", "LibName", recordName.c_str())
        .attribute(attribute)
        .value();
  }

  Figures last{0, 0, 0, 0, "", ""};
};

TEST_F(UnitRecordsTest, ATestAndTheReturnToTrainingLoseNoFigure) {
  StartLearning(CodingRuleUnit());
  Step("opened");
  EXPECT_EQ(trainer->Figures().UnitTime(), 100000);
  AnswerRight(1000);
  AnswerRight(1000);
  Step("two answers");
  ASSERT_EQ(trainer->Figures().RightCount(), 12);

  trainer->FormKeyUp(vk::kReturn);
  ASSERT_EQ(U(trainer->View().LabelLibName), "一基根字　");
  Step("the test started");
  EXPECT_EQ(trainer->Figures().TotalTime(), 52000);
  EXPECT_EQ(trainer->Figures().UnitTime(), 102000) << "the unit's time carries into its test";
  AnswerRight(1500);
  Step("an answer in the test");

  trainer->FormKeyUp(vk::kEscape);
  ASSERT_EQ(U(trainer->View().LabelLibName), "一基根字");
  Step("back in training");
  EXPECT_EQ(trainer->Figures().UnitTime(), 103500);
  EXPECT_EQ(trainer->Figures().RightCount(), 12)
      << "the training record's count, with the two answers";
  EXPECT_EQ(trainer->Figures().WrongCount(), 2);

  Quit();
  EXPECT_EQ(Saved("一基根字", "RightCount"), "12");
  EXPECT_EQ(Saved("一基根字", "UnitTime"), "103500");
  EXPECT_EQ(Saved("一基根字　", "UnitTime"), "103500");
  EXPECT_EQ(Saved("一基根字　", "RightCount"), "1");
  EXPECT_EQ(Saved("", "TotalTime"), "53500");

  // After a restart the unit opens with what was saved.
  Create();
  ASSERT_TRUE(trainer->ApplySelectedLibrary());
  Step("restarted");
  EXPECT_EQ(trainer->Figures().UnitTime(), 103500);
  EXPECT_EQ(trainer->Figures().TotalTime(), 53500);
  EXPECT_EQ(trainer->Figures().RightCount(), 12);
}

TEST_F(UnitRecordsTest, LeavingAUnitLeavesBothOfItsRecordsAlone) {
  StartLearning(CodingRuleUnit());
  trainer->FormKeyUp(vk::kReturn);
  AnswerRight(1000);
  trainer->FormKeyUp(vk::kEscape);
  Open("笔画");
  AnswerRight(8500);
  trainer->FormKeyUp(vk::kReturn);
  AnswerRight(700);
  trainer->FormKeyUp(vk::kEscape);
  Quit();
  EXPECT_EQ(Saved("笔画", "UnitTime"), "9200");
  EXPECT_EQ(Saved("一基根字", "UnitTime"), "101000");
  EXPECT_EQ(Saved("一基根字　", "UnitTime"), "101000");
}

TEST_F(UnitRecordsTest, SettingsConfirmedDuringATestStickToTheUnit) {
  StartLearning(CodingRuleUnit());
  trainer->FormKeyUp(vk::kReturn);
  ASSERT_EQ(trainer->Pass().Mode(), PassMode::Test);
  trainer->SpeedButtonSetupClick();
  trainer->EditTailTrainRounds(7);
  trainer->EditTailTrainItemsCount(2);
  trainer->SpeedButton3Click();
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
  EXPECT_EQ(U(trainer->View().LabelLibName), "一基根字");
  EXPECT_STREQ(trainer->Records().Record().attribute("TailTrainMaxTimes").value(), "7")
      << "written at once";
  EXPECT_EQ(trainer->Pass().Items().TailTrainMaxTimes(), 7);
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 2);
  EXPECT_EQ(trainer->View().LabelRoundCount, "2/7/1");

  // The panel opened during the next test shows them; the test and the way back keep them.
  trainer->FormKeyUp(vk::kReturn);
  trainer->SpeedButtonSetupClick();
  EXPECT_EQ(trainer->View().CSpinEditCSpinEditTailTrainMaxCount, 7);
  EXPECT_EQ(trainer->View().CSpinEditTailTrainItemsCount, 2);
  trainer->SpeedButton5Click();
  trainer->FormKeyUp(vk::kEscape);
  EXPECT_EQ(trainer->Pass().Items().TailTrainMaxTimes(), 7);
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 2);
  Quit();
  EXPECT_EQ(Saved("一基根字", "TailTrainMaxTimes"), "7");
  EXPECT_EQ(Saved("一基根字", "TailTrainItemsCount"), "2");

  // Quitting during a test and starting again comes back to training with them.
  Create();
  ASSERT_TRUE(trainer->ApplySelectedLibrary());
  trainer->FormKeyUp(vk::kReturn);
  AnswerRight(1000);
  Quit();
  ASSERT_EQ(Saved("", "LibName"), "一基根字　");
  Create();
  ASSERT_TRUE(trainer->ApplySelectedLibrary());
  EXPECT_EQ(U(trainer->View().LabelLibName), "一基根字");
  EXPECT_EQ(trainer->View().LabelRoundCount, "2/7/1");
}

TEST_F(UnitRecordsTest, TheCountCommandSizesTheTestOfItsUnitOnly) {
  StartLearning(CodingRuleUnit(true));
  struct Step {
    const char* what;
    const char* unit;   // opened from the library panel first; nullptr: stay
    const char* input;  // typed and run with Enter; nullptr: Enter alone
    std::int32_t passLength;
  };
  const Step steps[] = {
      {"the stored size", nullptr, nullptr, 300},
      {":C in a coding-rule unit", nullptr, ":c 20", 20},
      {"the next test of that unit", nullptr, nullptr, 20},
      {"another unit", "笔画", nullptr, 4},
      {":C there", nullptr, ":C 25", 25},
      {"a unit without a stored size", "副根", nullptr, 6},
      {"the coding-rule unit again", "一基根字", nullptr, 20},
  };
  for (const Step& s : steps) {
    trainer->FormKeyUp(vk::kEscape);
    if (s.unit != nullptr) Open(s.unit);
    if (s.input != nullptr) {
      Command(s.input);
    } else {
      trainer->FormKeyUp(vk::kReturn);
    }
    EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test) << s.what;
    EXPECT_EQ(trainer->Pass().Items().PassLength(), s.passLength) << s.what;
  }
  // A size below 20 is refused and sizes nothing.
  trainer->FormKeyUp(vk::kEscape);
  Command(":c 5");
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
  trainer->SetInputText("");
  trainer->FormKeyUp(vk::kReturn);
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 20);
}

TEST_F(UnitRecordsTest, AnUnfinishedRetestStaysWithItsUnit) {
  for (const bool fromTestButton : {false, true}) {
    SCOPED_TRACE(fromTestButton ? "开始测试" : "开始训练, then Enter");
    DocumentParts parts = CodingRuleUnit();
    parts.status = "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"/>";
    StartLearning(parts);
    trainer->FormKeyUp(vk::kReturn);
    Type("b");
    for (int i = 0; i < 4; ++i) AnswerRight(700);
    ASSERT_TRUE(trainer->Exam().RetestPending());
    trainer->FormKeyUp(vk::kEscape);

    Open("副根", fromTestButton);
    if (!fromTestButton) trainer->FormKeyUp(vk::kReturn);
    EXPECT_FALSE(trainer->Exam().RetestPending());
    EXPECT_EQ(trainer->Pass().Items().PassLength(), 6) << "a full test of 副根";
    for (int i = 0; i < 6; ++i) AnswerRight(700);
    EXPECT_STREQ(trainer->Records().Record().attribute("TestCount").value(), "1")
        << "and it is recorded";
    EXPECT_TRUE(trainer->View().PanelTestResultVisible);
  }
}

TEST_F(UnitRecordsTest, ClosingTheReportOfAFinishedTestReturnsToTraining) {
  struct Way {
    const char* what;
    std::function<void(Trainer&)> close;
    bool training;  // back in training; otherwise the finished test's pane stays, idle
  };
  const Way ways[] = {
      {"关 闭", [](Trainer& t) { t.SpeedButton6Click(); }, true},
      {"F1", [](Trainer& t) { t.FormKeyUp(vk::kF1); }, true},
      {"F2 F2", [](Trainer& t) { t.FormKeyUp(vk::kF2), t.FormKeyUp(vk::kF2); }, true},
      {"the settings panel, cancelled",
       [](Trainer& t) { t.SpeedButtonSetupClick(), t.SpeedButton5Click(); }, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    StartLearning(CodingRuleUnit());
    trainer->FormKeyUp(vk::kReturn);
    trainer->TimerClockTimer();
    for (int i = 0; i < 6; ++i) AnswerRight(1000);
    ASSERT_TRUE(trainer->View().PanelTestResultVisible);
    way.close(*trainer);

    EXPECT_FALSE(trainer->View().PanelTestResultVisible);
    if (way.training) {
      EXPECT_FALSE(trainer->View().PanelTestVisible);
      EXPECT_FALSE(trainer->View().PanelTestInfoVisible);
      EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
      EXPECT_EQ(U(trainer->View().LabelStatusName), "单元训练");
      EXPECT_EQ(U(trainer->View().LabelLibName), "一基根字");
      EXPECT_EQ(trainer->View().LabelThisTime, "00:00:00");
      EXPECT_EQ(trainer->View().LabelRightWrongCount, "83 %")
          << "the training record's 10 right and 2 wrong";
    }
    const std::string testTime = trainer->View().LabelTestTime;
    clock.Advance(5000);
    trainer->TimerClockTimer();
    EXPECT_EQ(trainer->View().LabelTestTime, testTime) << "no test clock runs";
    AnswerRight(1000);
    AnswerRight(1000);
    EXPECT_STREQ(
        FindChildByAttribute(trainer->Records().Status(), "Lib", "LibName", G("一基根字　"))
            .attribute("TestCount")
            .value(),
        "1")
        << "the test is recorded once";
  }
}

TEST_F(UnitRecordsTest, ATrainingRoundThatResumesARetestShowsItsFigures) {
  DocumentParts parts = CodingRuleUnit();
  parts.status =
      "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"笔画\" UnitTime=\"0\" "
      "RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" RightCount=\"0\" TestCount=\"0\" "
      "LastSavePos=\"0\" "
      "RoundCount=\"1\" TailTrainMaxTimes=\"1\"/></Train>";
  StartLearning(parts);
  trainer->FormKeyUp(vk::kReturn);
  Type("b");
  for (int i = 0; i < 4; ++i) AnswerRight(1000);
  trainer->FormKeyUp(vk::kEscape);
  AnswerRight(1000);
  AnswerRight(1000);
  ASSERT_TRUE(trainer->Exam().RetestPending()) << "the round's end resumed the retest";
  ASSERT_EQ(trainer->Pass().Mode(), PassMode::Test);
  EXPECT_EQ(trainer->View().LabelTotalTime, ClockText(trainer->Figures().TotalTime()));
  EXPECT_EQ(trainer->View().LabelUnitTime, ClockText(trainer->Figures().UnitTime()));
}

}  // namespace
}  // namespace zm::trainer::test
