// The drill loop: when answers are judged, how they are timed and counted, what is shown.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/document_attributes.h"

namespace zm::trainer::test {
namespace {

// The unit is named 笔画 in every case, which is the name the status records below must carry to
// belong to it. Its number picks the drilling rules.
DocumentParts Unit(int libNo, const std::string& items) {
  DocumentParts parts;
  parts.libs = Library("笔画", libNo, items);
  return parts;
}

// Gives the "t" attribute as it is written: the time in hundredths of a second, in hexadecimal, so
// 1000 ms reads "64". Digits may be in either case ("7cf", "BB8"), and the tests compare the exact
// text. An index past the last item gives "", since pugixml lets an empty node be read.
const char* StoredTime(const Trainer& t, int item) {
  pugi::xml_node node = t.Records().Definition().first_child();
  for (int i = 0; i < item; ++i) node = node.next_sibling();
  return node.attribute("t").value();
}

TEST_F(TrainerTest, RootItemsAreJudgedAtTheCodeListsLength) {
  StartLearning(Unit(0, Item("一", "abc") + Item("丨", "ab cd")));
  EXPECT_EQ(ShownItem(), "一");
  Type("ab");
  EXPECT_EQ(trainer->View().EditInput, "ab") << "two of three letters judge nothing";
  Type("c");
  EXPECT_EQ(ShownItem(), "丨") << "the third letter of a three-letter code judges it";
  EXPECT_EQ(trainer->Figures().RightCount(), 1);

  // Two two-letter codes make a list of five: either code waits for Space.
  Type("cd");
  // Two letters fall short of the list's five characters ("ab cd"), so the answer stays in the box
  // although it is already right.
  EXPECT_EQ(trainer->View().EditInput, "cd");
  TypeSpace();
  EXPECT_EQ(trainer->Figures().RightCount(), 2);
  EXPECT_EQ(trainer->Figures().WrongCount(), 0);
}

// The unit's number decides, at 20 and at 200, where the expected code comes from, whether
// the code list's length judges, what a test piece and a right answer count, and whether the
// rules pane shows; each bound is held here, not only by a run over the whole data set.
TEST_F(TrainerTest, TheUnitNumbersBoundsDecideHowItsItemsAreDrilled) {
  struct Case {
    int libNo;
    const char* expected;  // the code judged against
    bool judgedAtListLength;
    bool rulesShown;
    const char* testPiece;
    int itemChars;
  };
  const Case cases[] = {
      {19, "ug", true, false, "郑", 1},
      {20, "ab", false, false, "郑码", 2},
      {199, "ab", false, false, "郑码", 2},
      {200, "ug", false, true, "郑码", 2},
  };
  // The table says "ab" and the unit's items say "ug", so EditM reveals which of the two the
  // trainer took its code from.
  codes.LoadFromText(G("郑码\tab\n"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.libNo);
    // The item appears twice so that a right answer still leaves one to show.
    const std::string items = Item("郑码", "ug") + Item("郑码", "ug");
    DocumentParts parts = Unit(c.libNo, items);
    parts.libs += Library("笔画　", c.libNo, items);  // where units 10 to 19 test
    StartLearning(parts);
    EXPECT_EQ(trainer->View().EditM, c.expected);
    EXPECT_EQ(trainer->View().PanelRulesVisible, c.rulesShown);
    EXPECT_EQ(trainer->Pass().ItemChars(), c.itemChars);
    // The expected code is as long as the item's code list, two letters, so it is judged at once
    // where the list's length counts (unit 19) and waits in the box elsewhere. The sum of right
    // and wrong below tells the two apart.
    Type(c.expected);
    EXPECT_EQ(trainer->Figures().RightCount() + trainer->Figures().WrongCount(),
              c.judgedAtListLength ? 1 : 0);
    // Where the code was not judged it is still in the box, and it must not reach the test.
    trainer->SetInputText("");
    trainer->StartTest();
    // The blank after the piece is compared too, as it marks where the piece ends: without it "郑"
    // would also match the start of "郑码".
    EXPECT_EQ(U(trainer->View().RichEditTest).substr(0, std::string(c.testPiece).size() + 1),
              std::string(c.testPiece) + " ");
  }
}

TEST_F(TrainerTest, FourLettersOrSpaceJudgeAnyUnit) {
  StartLearning(Unit(200, Item("郑码", "uggx") + Item("学", "ad") + Item("习", "zz")));
  // Three letters of a four-letter code stay unjudged, and so does a complete two-letter code
  // further down until Space confirms it.
  Type("ugg");
  EXPECT_EQ(trainer->View().EditInput, "ugg");
  Type("x");
  EXPECT_EQ(ShownItem(), "学") << "a fourth letter judges at once";

  Type("ad");
  TypeSpace();
  EXPECT_EQ(ShownItem(), "习") << "Space confirms a short code";
  EXPECT_EQ(trainer->View().EditInput, "");

  // Space on an empty box asks for the hint: the codes show and the item counts as failed.
  TypeSpace();
  EXPECT_TRUE(trainer->View().PanelMVisible);
  EXPECT_EQ(trainer->View().PanelMCaption, "zz");
  EXPECT_EQ(trainer->View().RichEditCColour, ItemColour::Failed);
  EXPECT_EQ(trainer->Figures().WrongCount(), 1);
  // The unit's wrong count and the pass's error count are separate: a hint raises the first, a
  // wrong answer raises both.
  EXPECT_EQ(trainer->Speed().ErrorCount(), 0) << "a hint is no error of the pass";
  EXPECT_TRUE(host.promptRunning);
  trainer->TimerPromptTimer();
  EXPECT_FALSE(trainer->View().PanelMVisible);
}

TEST_F(TrainerTest, WrongAnswersCountOnceAndTheRightOneStoresTheFailMark) {
  StartLearning(Unit(200, Item("郑码", "uggx") + Item("学", "ad")));
  Type("abcd");
  EXPECT_EQ(trainer->View().EditInput, "") << "a wrong answer clears the box";
  EXPECT_EQ(trainer->View().RichEditCColour, ItemColour::Failed);
  Type("xyzw");
  // Two wrong answers to the same showing of an item count as one, in the unit's figures as well
  // as in the pass.
  EXPECT_EQ(trainer->Figures().WrongCount(), 1);
  EXPECT_EQ(trainer->Speed().ErrorCount(), 1);
  EXPECT_STREQ(trainer->Records().Item().attribute("w").value(), "1");

  Type("uggx");
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), DrillPass::FailMark);
  // The fail mark is 50002, which is stored in hundredths of a second as 5000, or 1388 in
  // hexadecimal.
  EXPECT_STREQ(StoredTime(*trainer, 0), "1388");
  EXPECT_EQ(trainer->View().RichEditCColour, ItemColour::Normal);
  EXPECT_EQ(trainer->Figures().RightCount(), 0)
      << "a failed item's right answer is not a right count";
  EXPECT_STREQ(trainer->Records().Definition().first_child().attribute("r").value(), "0");
  // The unit now has one wrong and no right answer: 0 of 1.
  EXPECT_EQ(trainer->View().LabelRightWrongCount, "0 %");
}

TEST_F(TrainerTest, FailedItemNeedsThreeCleanAnswersBeforeItIsTimedAgain) {
  // With a single item in the unit, each answer falls on the same item and its mark can be
  // followed from step to step.
  StartLearning(Unit(0, Item("一", "a")));
  Type("b");
  AnswerRight(1000);
  std::vector<std::int32_t> times = {trainer->Pass().Items().ItemTimes(0)};
  for (int round = 0; round < 3; ++round) {
    AnswerRight(2000);
    times.push_back(trainer->Pass().Items().ItemTimes(0));
  }
  // The mark works as a countdown: the right answer after the failure sets 50002, two clean ones
  // lower it to 50001 and 50000, and the third is timed, here at 2000 ms.
  EXPECT_EQ(times, (std::vector<std::int32_t>{50002, 50001, 50000, 2000}));
}

// In "fcf" the mark goes 50002, 50001 and back to 50002, not on to 50000. In "fcccfc" the item has
// already worked off its mark and holds a real time of 1000 when the new failure replaces it.
TEST_F(TrainerTest, AFreshFailureAlwaysMarksTheItemAgain) {
  // 'f': answered right after a wrong answer; 'c': answered clean. Every answer takes 1 s.
  const std::pair<std::string, std::vector<std::int32_t>> cases[] = {
      {"fcf", {50002, 50001, 50002}},
      {"fccf", {50002, 50001, 50000, 50002}},
      {"fcccfc", {50002, 50001, 50000, 1000, 50002, 50001}},
  };
  for (const auto& [answers, expected] : cases) {
    StartLearning(Unit(0, Item("一", "a")));
    std::vector<std::int32_t> times;
    for (const char answer : answers) {
      // The wrong letter is typed first and the right answer follows on the same item, so a
      // failure still yields one entry in the list of times.
      if (answer == 'f') Type("b");
      AnswerRight(1000);
      times.push_back(trainer->Pass().Items().ItemTimes(0));
    }
    EXPECT_EQ(times, expected) << answers;
  }
}

TEST_F(TrainerTest, EveryCodeLengthHasItsWeight) {
  StartLearning(Unit(200, Item("甲", "a") + Item("乙", "ab") + Item("丙", "abc") +
                              Item("丁", "abcd") + Item("戊", "ab cd")));
  // The caption's whole length counts, spaces and all: two codes of two letters weigh 1.
  const std::int32_t expected[] = {1000, 700, 500, 300, 1000};
  for (std::int32_t i = 0; i < 5; ++i) {
    // Read before the answer, because the answer brings up the next item with its own codes.
    const std::string code = trainer->View().PanelMCaption;
    AnswerRight(1000);
    EXPECT_EQ(trainer->Pass().Items().ItemTimes(i), expected[i]) << code;
  }
}

TEST_F(TrainerTest, ARightAnswerAfterTwentySecondsKeepsTheFailMark) {
  struct Case {
    const char* what;
    bool failedFirst;
    std::int64_t ms;
    std::int32_t time;
    const char* stored;
  };
  // The limit is 20000 ms, and reaching it is already too slow. A clean 19999 is kept and stored
  // as 1999 (7cf); a clean 20000 becomes 30000, stored as 3000 (BB8). For a failed item the mark
  // wins over that 30000, so slowness cannot hide the failure.
  const Case cases[] = {
      {"clean, in time", false, 1000, 1000, "64"},
      {"clean, after 25 s", false, 25000, 30000, "BB8"},
      {"clean, just under the limit", false, 19999, 19999, "7cf"},
      {"clean, at the limit", false, 20000, 30000, "BB8"},
      {"failed, in time", true, 1000, DrillPass::FailMark, "1388"},
      {"failed, after 25 s", true, 25000, DrillPass::FailMark, "1388"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLearning(Unit(0, Item("一", "a") + Item("丨", "b") + Item("丿", "c")));
    if (c.failedFirst) Type("z");
    AnswerRight(c.ms);
    EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), c.time);
    EXPECT_STREQ(StoredTime(*trainer, 0), c.stored);
    // Time is added for a failed item too, provided its right answer came within the limit: the
    // "failed, in time" case adds 1000.
    EXPECT_EQ(trainer->Figures().TotalTime(), c.ms < 20000 ? c.ms : 0)
        << "a slow answer is never timed";
    if (c.failedFirst) {
      trainer->StartTraining();
      EXPECT_EQ(trainer->Pass().Items().PassOrder(0), 0) << "the failed item heads the next pass";
    }
  }
}

TEST_F(TrainerTest, ASecondPresentationInOnePassIsNeverTimedAgain) {
  DocumentParts parts = Unit(0, Item("一", "a") + Item("丨", "b"));
  // A pass of four over two items shows each of them twice: 一, 丨, 一, 丨.
  parts.status = StatusWithPassSize("笔画", 4);
  StartLearning(parts);
  trainer->StartTraining();
  AnswerRight(1000);
  AnswerRight(2000);
  ASSERT_EQ(ShownItem(), "一");
  AnswerRight(5000);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), 1000) << "clean, but presented a second time";
  Type("z");
  AnswerRight(500);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(1), DrillPass::FailMark)
      << "a second presentation can still fail the item";
}

TEST_F(TrainerTest, TimesAreWeightedByTheCodeLength) {
  StartLearning(Unit(0, Item("一", "ab") + Item("丨", "c") + Item("丿", "d")));
  AnswerRight(1234);
  // 1234 x 0.7 is 863.8, and the fraction is cut off, not rounded. Storing cuts again: 863 ms
  // becomes 86 hundredths, which is 56 in hexadecimal.
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), 863) << "1234 ms x 0.7 in single precision";
  EXPECT_STREQ(StoredTime(*trainer, 0), "56");
  // The speed comes from the real time, not the weighted one: 60000 / 1234 is 48 items a minute,
  // where 863 would give 69.
  EXPECT_EQ(trainer->View().LabelAverageSpeed, "48/48");
  EXPECT_EQ(trainer->Figures().Grade(), 4);

  AnswerRight(3000);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(1), 3000);
  EXPECT_STREQ(StoredTime(*trainer, 1), "12c");
  // The totals add real times as well, 1234 + 3000, though the first item's own time is 863.
  EXPECT_EQ(trainer->Figures().TotalTime(), 4234);
  EXPECT_EQ(trainer->Figures().UnitTime(), 4234);
  EXPECT_EQ(trainer->Speed().ThisTimeMs(), 4234);
  EXPECT_EQ(trainer->View().LabelThisTime, "00:00:04");
  EXPECT_EQ(trainer->View().LabelRightWrongCount, "100 %");
  EXPECT_EQ(trainer->View().LabelRoundCount, "1/3/1");
  EXPECT_EQ(trainer->Changes().Count(), 2);
}

TEST_F(TrainerTest, SlowAndInstantAnswersChangeNoFigureWrongly) {
  StartLearning(Unit(0, Item("一", "a") + Item("丨", "b") + Item("丿", "c")));
  AnswerRight(25000);
  EXPECT_EQ(ShownItem(), "丨") << "an answer after 25 s is accepted";
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), 30000);
  EXPECT_STREQ(StoredTime(*trainer, 0), "BB8");
  EXPECT_EQ(trainer->Figures().TotalTime(), 0);
  EXPECT_EQ(trainer->View().LabelAverageSpeed, "0/0");
  EXPECT_EQ(trainer->Figures().RightCount(), 1);

  // An answer within the same millisecond leaves no time to divide by: the speed shows 0.
  AnswerRight(0);
  // Neither answer has added any time: the first was too slow to count and the second took 0 ms.
  // The total is still 0, and dividing by it has to be avoided.
  EXPECT_EQ(trainer->View().LabelAverageSpeed, "0/0");
  EXPECT_EQ(trainer->Figures().Grade(), 0);
}

TEST_F(TrainerTest, AnswerAcrossMidnightIsTimedRight) {
  StartLearning(Unit(0, Item("一", "a") + Item("丨", "b")));
  // The time of day falls from 36000000 ms to 500, so a difference between two such readings would
  // be negative. The answer must still come out at the 1500 ms it took.
  clock.now = {"2024-05-02", 500};  // the time of day went from 10:00 to just after midnight
  AnswerRight(1500);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), 1500);
  EXPECT_EQ(trainer->Figures().TotalTime(), 1500);
}

TEST_F(TrainerTest, BestSpeedComesFromWindowsOfTwentyPositions) {
  std::string items;
  // Twenty-five items with a pass of the same size let position 20, where the first full window
  // closes, be reached within one pass.
  for (int i = 0; i < 25; ++i) items += Item("x" + std::to_string(i), "a");
  DocumentParts parts = Unit(0, items);
  parts.status = StatusWithPassSize("笔画", 25);
  StartLearning(parts);
  trainer->StartTraining();
  AnswerRight(1000);
  EXPECT_EQ(trainer->Speed().BestSpeed(), 0)
      << "position 0 closes a window that never sets the best";
  // Positions 1 to 20 take 10 x 500 + 10 x 1500 = 20000 ms, which makes 60 items a minute. The
  // quick first half alone would make 120, but a window is not judged before its end.
  for (int i = 1; i <= 20; ++i) AnswerRight(i <= 10 ? 500 : 1500);
  EXPECT_EQ(trainer->Speed().BestSpeed(), 60) << "20 items in 20 s";
}

TEST_F(TrainerTest, TheAccuracyOnShowIsTheStoredOneFromTheStart) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("一", "a") + Item("丨", "b"));
  // The record is written out by hand because the test needs counts other than 0: 3 right and 1
  // wrong give 3 / 4, or 75 %.
  parts.status =
      "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"笔画\" "
      "UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"1\" "
      "RightCount=\"3\" " +
      kTenTestsCounters + "/></Train>";
  StartLearning(parts);
  EXPECT_EQ(trainer->View().LabelRightWrongCount, "75 %") << "before any key";
}

TEST_F(TrainerTest, RightAnswerShowsTheNextItemAndAllItsCodes) {
  StartLearning(Unit(0, Item("丨", "b c") + Item("一", "a") + Item("丿", "d")));
  EXPECT_EQ(U(trainer->View().LabelPrompt),
            "快捷键：空格－显示提示信息　回车－单元测试　ESC－单元训练");
  EXPECT_EQ(trainer->View().LabelProcess, "1/3");
  AnswerRight(800);
  EXPECT_EQ(ShownItem(), "一");
  // The prompt now describes the item just answered, 丨, while the next one is already on show. 一
  // has a single code, so after its answer the prompt is emptied instead.
  EXPECT_EQ(U(trainer->View().LabelPrompt), "丨　b c")
      << "an item with several codes shows them all";
  EXPECT_EQ(trainer->View().LabelProcess, "2/3");
  EXPECT_EQ(trainer->View().LabelRoundCount, "2/3/1");
  AnswerRight(800);
  EXPECT_EQ(trainer->View().LabelPrompt, "");
  EXPECT_EQ(trainer->View().EditInput, "");
  EXPECT_FALSE(trainer->View().PanelMVisible);
}

}  // namespace
}  // namespace zm::trainer::test
