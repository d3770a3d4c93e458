// Passes over the slowest items, their shuffle, rounds, and the hand-over to the test.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/tail_rules.h"

namespace zm::trainer::test {
namespace {

// Lists the item indices in the first `count` places of the pass. The callers ask for no more
// places than the library has items, even where the pass itself is longer and goes round again.
std::vector<std::int32_t> PassOrder(const Trainer& t, int count) {
  std::vector<std::int32_t> order;
  for (int k = 0; k < count; ++k) order.push_back(t.Pass().Items().PassOrder(k));
  return order;
}

// Each item's name ends in its index, so a shown item can be traced back to its place in the
// library. All share the code "a", which makes any other letter a wrong answer.
std::string ItemsWithTimes(const std::vector<std::string>& hexTimes) {
  std::string items;
  for (std::size_t i = 0; i < hexTimes.size(); ++i)
    items += Item("字" + std::to_string(i), "a", hexTimes[i]);
  return items;
}

TEST_F(TrainerTest, PassTakesTheSlowestItemsWithTiesInIndexOrder) {
  DocumentParts parts;
  // In decimal the times are 10, 30, 30, 5, 30, 5000 and 0. A pass of four takes index 5, then the
  // three items with 30, and leaves out indices 0, 3 and 6. The random script is empty, so the
  // shuffle keeps this order.
  parts.libs = Library("笔画", 0, ItemsWithTimes({"a", "1e", "1e", "5", "1e", "1388", "0"}));
  parts.status = StatusWithPassSize("笔画", 4);
  StartLearning(parts);
  trainer->StartTraining();
  EXPECT_EQ(PassOrder(*trainer, 4), (std::vector<std::int32_t>{5, 1, 2, 4}))
      << "the failed item first, then equal times in index order";
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 4);
}

TEST_F(TrainerTest, ShuffleOfAPassLongerThanTheLibraryWrapsAround) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, ItemsWithTimes(std::vector<std::string>(10, "64")));
  parts.status = StatusWithPassSize("笔画", 20);
  StartLearning(parts);
  // The script is set only now because StartLearning has already begun a pass, whose shuffle would
  // have used up these draws and added its own bounds.
  random.script = {15, 3};
  random.bounds.clear();
  trainer->StartTraining();
  // d = 0 draws from random(20) and swaps with (0 + 15) mod 10 = 5; d = 1 swaps with 4.
  EXPECT_EQ(PassOrder(*trainer, 10), (std::vector<std::int32_t>{5, 4, 2, 3, 1, 0, 6, 7, 8, 9}));
  // One draw for each of the ten items, with the bound falling from the pass length of 20, not
  // from the item count. That is why a swap can point past the last item and has to wrap.
  EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));
  // Twenty presentations: the ten items twice, in the same order.
  std::vector<std::string> shown;
  // The item is read before it is answered, since the answer moves the pass on to the next one.
  for (int i = 0; i < 20; ++i) {
    shown.push_back(ShownItem());
    AnswerRight(500);
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[i], shown[i + 10]) << i;
  EXPECT_EQ(shown[0], "字5");
}

TEST_F(TrainerTest, RoundsCountDownAndTheLastHandsOverToTheTest) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, ItemsWithTimes({"64", "64"}));
  StartLearning(parts);
  EXPECT_EQ(trainer->View().LabelRoundCount, "2/3/1");
  // The button names the pass it would switch to, while the status label names the one that is
  // running, so the two texts swap when the test begins.
  EXPECT_EQ(U(trainer->View().SpeedButtonTrain), "单元测试");
  // Two items make a round of two answers. Checking the mode at the start of each round shows that
  // the test does not begin before the third round is finished.
  for (int round = 1; round <= 3; ++round) {
    EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training) << round;
    AnswerRight(700);
    AnswerRight(700);
  }
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test);
  EXPECT_EQ(U(trainer->View().LabelStatusName), "单元测试");
  EXPECT_EQ(U(trainer->View().SpeedButtonTrain), "单元训练");
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 4)
      << "a test of a small unit presents each item twice";
  // Three finished rounds have moved the round count on from 1 to 4 and used up the rounds left.
  EXPECT_EQ(trainer->Pass().Items().RoundCount(), 4);
  EXPECT_EQ(trainer->Pass().Items().TailRoundsLeft(), 0);
  EXPECT_TRUE(trainer->View().PanelTestInfoVisible);

  // A failed item is retested at once, alone; a clean retest shows the history, and Esc
  // hands back to training.
  Type("b");
  // Four right answers finish the test's presentations, but the wrong "b" before them still marks
  // its item as failed, so a retest follows instead of the result.
  for (int i = 0; i < 4; ++i) AnswerRight(700);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test);
  EXPECT_TRUE(trainer->Exam().RetestPending());
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 1);
  EXPECT_GE(trainer->Pass().Items().ItemTimes(trainer->Pass().Items().PassOrder(0)), 50000)
      << "the failed item";
  AnswerRight(700);
  EXPECT_FALSE(trainer->Exam().RetestPending());
  EXPECT_TRUE(trainer->View().PanelTestResultVisible);
  trainer->FormKeyUp(vk::kEscape);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
  // Going back to training restores the full number of rounds, which had run down to 0.
  EXPECT_EQ(trainer->Pass().Items().TailRoundsLeft(), 3);
}

TEST_F(TrainerTest, TrainTestButtonAndEnterSwitchPasses) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, ItemsWithTimes({"64", "64", "64"}));
  StartLearning(parts);
  // With nothing typed in the answer box, Enter switches from training to the test instead of
  // running a command.
  trainer->FormKeyUp(vk::kReturn);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test);
  trainer->SpeedButtonTrainClick();
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
  EXPECT_EQ(U(trainer->View().LabelStatusName), "单元训练");
  trainer->SpeedButtonTrainClick();
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test);
}

TEST_F(TrainerTest, CodingRuleUnitsTestUnderTheirVariantName) {
  DocumentParts parts;
  // The two names differ only by the full-width space at the end of the second. Giving them 2 and
  // 3 items lets the item count tell which one is loaded.
  parts.libs = Library("一基根字", 10, ItemsWithTimes({"64", "64"})) +
               Library("一基根字　", 10, ItemsWithTimes({"64", "64", "64"}));
  parts.status = "<Train LibName=\"一基根字\" TotalTime=\"0\" Grade=\"0\"/>";
  StartLearning(parts);
  const pugi::xml_node trainingRecord = trainer->Records().Record();
  trainer->FormKeyUp(vk::kReturn);
  EXPECT_EQ(U(trainer->View().LabelLibName), "一基根字　");
  EXPECT_EQ(trainer->Pass().Items().ItemCount(), 3);
  // While the variant is tested, the training unit's record is kept as the paired one. Node
  // handles compare by identity, so this is the same element in the document and not an equal
  // copy.
  EXPECT_EQ(trainer->Records().PairedRecord(), trainingRecord);
  EXPECT_NE(trainer->Records().Record(), trainingRecord);

  trainer->SpeedButtonTrainClick();
  EXPECT_EQ(U(trainer->View().LabelLibName), "一基根字");
  EXPECT_EQ(trainer->Records().Record(), trainingRecord);
  EXPECT_EQ(trainer->Pass().Items().ItemCount(), 2);
}

// The word-rule units (from 200 on) carry the mark in their own name: they test in their own
// record, and coming back from a test never lands in the word unit of that name without it.
TEST_F(TrainerTest, AWordRuleUnitTestsAndTrainsInItsOwnRecord) {
  DocumentParts parts;
  // Here the unit with the full-width space is the one being learned, and the status holds a
  // record only for the other. The 777 and the 5 in that record are marks that would change if the
  // figures went to the wrong place.
  parts.libs = Library("二字词　", 204, ItemsWithTimes({"64", "64"})) +
               Library("二字词", 24, ItemsWithTimes({"64", "64", "64"}));
  parts.status =
      "<Train LibName=\"二字词　\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"二字词\" "
      "UnitTime=\"777\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" "
      "RightCount=\"5\" " +
      kTenTestsCounters + "/></Train>";
  StartLearning(parts);
  const pugi::xml_node own = trainer->Records().Record();
  trainer->FormKeyUp(vk::kReturn);
  EXPECT_EQ(U(trainer->View().LabelLibName), "二字词　");
  EXPECT_EQ(trainer->Records().Record(), own);
  // The answer gives the trainer something to count, so a mix-up of the two records would show
  // once the settings are stored.
  AnswerRight(1000);
  trainer->SpeedButtonTrainClick();
  EXPECT_EQ(U(trainer->View().LabelLibName), "二字词　");
  EXPECT_EQ(trainer->Records().Record(), own);
  EXPECT_EQ(trainer->Pass().Items().ItemCount(), 2);
  trainer->StoreSettings();
  const pugi::xml_node words =
      FindChildByAttribute(trainer->Records().Status(), "Lib", "LibName", G("二字词"));
  EXPECT_STREQ(words.attribute("UnitTime").value(), "777")
      << "the word unit's record is left alone";
  EXPECT_STREQ(words.attribute("RightCount").value(), "5");
}

// One unit numbered libNo whose record holds the answers and the tail pass size given.
DocumentParts UnitWithRecord(int libNo, int right, int wrong, int passSize) {
  DocumentParts parts;
  parts.libs = Library("单元", libNo, Item("一", "a") + Item("丨", "b"));
  parts.status =
      "<Train LibName=\"单元\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"单元\" UnitTime=\"0\" "
      "RecordSpeed=\"0\" Score=\"0\" WrongCount=\"" +
      std::to_string(wrong) + "\" RightCount=\"" + std::to_string(right) +
      "\" TestCount=\"0\" LastSavePos=\"0\" RoundCount=\"1\" "
      "TailTrainMaxTimes=\"3\" TailTrainItemsCount=\"" +
      std::to_string(passSize) + "\"/></Train>";
  return parts;
}

TEST_F(TrainerTest, DefaultTailTrainCountFollowsTheLibrarySize) {
  // The sizes sit at the ends of each band: up to 14 items the whole library, from 15 half, from
  // 100 a third, from 300 a quarter, each rounded down, and from 500 a fixed 200. For example, 499
  // / 4 gives 124.
  const std::pair<int, int> cases[] = {{14, 14},  {15, 7},    {99, 49},   {100, 33},  {299, 99},
                                       {300, 75}, {499, 124}, {500, 200}, {3000, 200}};
  for (const auto& [items, expected] : cases) {
    DocumentParts parts;
    parts.libs = Library("笔画", 0, ItemsWithTimes(std::vector<std::string>(items, "64")));
    StartLearning(parts);
    EXPECT_EQ(trainer->Pass().Items().TailTrainItemsCount(), expected) << "a new record's size";
    EXPECT_EQ(DefaultTailTrainCount(items, 0), expected) << items;
  }
  // A unit numbered 200 gets 50 whatever its size, even with only 5 items; the settings panel does
  // the cutting down to the item count.
  EXPECT_EQ(DefaultTailTrainCount(3000, 200), 50);
  EXPECT_EQ(DefaultTailTrainCount(5, 200), 50);
}

TEST_F(TrainerTest, AutoTailTrainTimesFollowsAccuracyAndPassSize) {
  struct Case {
    int passSize, right, wrong, libNo, expected;
  };
  // With 20 a pass, 80, 50 and 20 right answers in a hundred give 2, 3 and 4 rounds: the poorer
  // the accuracy, the more rounds. Very short passes get more, 5 for 9 items against 2 for 10, and
  // very long ones fewer. Unit number 200 raises the same answers from 2 to 4.
  const Case cases[] = {
      {20, 80, 20, 0, 2},
      {20, 50, 50, 0, 3},
      {20, 0, 10, 0, 3},
      {5, 0, 0, 0, 12},
      {20, 20, 80, 0, 4},
      {400, 90, 10, 0, 1},
      {200, 90, 10, 0, 2},
      {80, 90, 10, 0, 2},
      {9, 90, 10, 0, 5},
      {20, 90, 10, 200, 4},
      // The bounds themselves: 300 and 10 items a pass are ordinary passes.
      {300, 90, 10, 0, 2},
      {301, 90, 10, 0, 1},
      {10, 90, 10, 0, 2},
  };
  for (const Case& c : cases) {
    // The answers reach the rule through the loaded figures, so each case needs a fresh start on
    // its own document; only the pass size and unit number are handed over directly.
    StartLearning(UnitWithRecord(c.libNo, c.right, c.wrong, c.passSize));
    EXPECT_EQ(AutoTailTrainTimes(trainer->Figures(), c.passSize, c.libNo), c.expected)
        << c.passSize << " " << c.right << "/" << c.wrong;
  }
}

}  // namespace
}  // namespace zm::trainer::test
