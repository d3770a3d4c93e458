// What the trainer hands the progress store: one answer for every judgement of training and
// tests, as the learner gave it, and the moment to write them, which is every save of the
// document; F7 and ":PROGRESS" open the progress page.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"

namespace zm::trainer::test {
namespace {

DocumentParts Words() {
  DocumentParts parts;
  parts.libs = Library("笔画", 200, Item("郑码", "uggx") + Item("学", "ad"));
  return parts;
}

TEST_F(TrainerTest, EveryJudgedAnswerIsHandedOverAsTheLearnerGaveIt) {
  StartLearning(Words());
  clock.now = {"2024-05-01", ((9 * 60 + 5) * 60 + 7) * 1000 + 42};
  clock.Advance(700);
  Type("uggb");  // judged wrong at the fourth letter
  clock.Advance(300);
  Type("UGGX");  // the display case is no part of the code
  clock.Advance(400);
  TypeSpace();  // the hint for 学
  Type("ad");
  TypeSpace();

  ASSERT_EQ(host.answers.size(), 3u);
  const progress::Answer& wrong = host.answers[0];
  EXPECT_EQ(wrong.at, "2024-05-01T09:05:07.042");
  EXPECT_EQ(wrong.unit, "笔画");
  EXPECT_EQ(wrong.item, "郑码");
  EXPECT_EQ(wrong.expected, "uggx");
  EXPECT_EQ(wrong.typed, "uggb");
  EXPECT_FALSE(wrong.right);
  EXPECT_FALSE(wrong.hinted);
  EXPECT_EQ(wrong.ms, 700);
  EXPECT_EQ(wrong.source, progress::kSourceTraining);

  EXPECT_TRUE(host.answers[1].right);
  EXPECT_EQ(host.answers[1].typed, "uggx");
  EXPECT_EQ(host.answers[1].ms, 1000) << "timed from the showing, as the drill times it";
  EXPECT_FALSE(host.answers[1].hinted) << "a wrong try is no hint";

  EXPECT_EQ(host.answers[2].item, "学");
  EXPECT_TRUE(host.answers[2].right);
  EXPECT_TRUE(host.answers[2].hinted);
  EXPECT_EQ(host.answers[2].ms, 400);
}

TEST_F(TrainerTest, AnswersOfATestComeFromTheTest) {
  StartLearning(Words());
  trainer->FormKeyUp(vk::kReturn);
  ASSERT_TRUE(trainer->Pass().Testing());
  AnswerRight(900);
  ASSERT_FALSE(host.answers.empty());
  EXPECT_EQ(host.answers.back().source, progress::kSourceTest);
  EXPECT_TRUE(host.answers.back().right);
}

TEST_F(TrainerTest, AnswersAreWrittenAtEverySaveAndNeverBetween) {
  StartLearning(Words());
  AnswerRight(900);
  trainer->TimerClockTimer();
  EXPECT_EQ(host.answerSaves, 0) << "a tick that saves no document writes no answer";
  // The clock saves at once when many changes wait.
  MakeChanges(500);
  trainer->TimerClockTimer();
  EXPECT_EQ(host.answerSaves, 1);
  EXPECT_TRUE(trainer->SpeedButtonQuitClick());
  EXPECT_EQ(host.answerSaves, 2);
}

// 弱项训练 and 今日复习 are units of the document, built afresh each time, drilled like any.
TEST_F(TrainerTest, AnExtraUnitIsDrilledLikeAnyAndBuiltAfreshEachTime) {
  StartLearning(Words());
  AnswerRight(900);
  trainer->TrainExtraUnit(G("弱项训练"), {{G("好"), "zya"}, {G("妈"), "zx"}});
  EXPECT_EQ(U(trainer->View().LabelLibName), "弱项训练");
  const std::string first = ShownItem();
  EXPECT_TRUE(first == "好" || first == "妈") << first;
  AnswerRight(1200);
  ASSERT_FALSE(host.answers.empty());
  EXPECT_EQ(host.answers.back().unit, "弱项训练");
  EXPECT_EQ(host.answers.back().item, first);
  EXPECT_TRUE(host.answers.back().right);

  trainer->TrainExtraUnit(G("弱项训练"), {{G("口"), "j"}});
  int units = 0;
  for (pugi::xml_node lib : trainer->Records().Libs().children("Lib")) {
    if (U(lib.attribute("LibName").value()) != "弱项训练") continue;
    ++units;
    EXPECT_EQ(U(lib.first_child().attribute("c").value()), "口");
    EXPECT_EQ(lib.first_child().next_sibling(), pugi::xml_node());
  }
  EXPECT_EQ(units, 1);
  EXPECT_EQ(ShownItem(), "口");
  // Nothing to drill opens nothing.
  trainer->TrainExtraUnit(G("今日复习"), {});
  EXPECT_EQ(U(trainer->View().LabelLibName), "弱项训练");
}

TEST_F(TrainerTest, F7AndTheProgressCommandOpenTheProgressPage) {
  StartLearning(Words());
  trainer->FormKeyUp(vk::kF7);
  EXPECT_EQ(host.progressPageOpenings, 1);
  Command(":progress");
  EXPECT_EQ(host.progressPageOpenings, 2);
  EXPECT_EQ(trainer->View().EditInput, "");
  EXPECT_TRUE(host.answers.empty()) << "neither is an answer";
}

}  // namespace
}  // namespace zm::trainer::test
