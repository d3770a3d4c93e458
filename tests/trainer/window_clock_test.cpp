// The clock tick with its automatic save, the layout key and the show/hide key.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"

namespace zm::trainer::test {
namespace {

DocumentParts OneUnit() {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("一", "a") + Item("丨", "b"));
  return parts;
}

TEST_F(TrainerTest, ClockShowsDateAndTime) {
  StartLearning(OneUnit());
  clock.now = {"2024-05-01", ((13 * 60 + 5) * 60 + 9) * 1000 + 999};
  trainer->TimerClockTimer();
  EXPECT_EQ(trainer->View().LabelClock, "2024-05-01 13:05:09");
}

TEST_F(TrainerTest, AutomaticSaveWaitsForTenChangesAndFiveIdleMinutesOrFiveHundredChanges) {
  StartLearning(OneUnit());
  std::filesystem::remove(DocumentPath());
  ASSERT_EQ(trainer->Changes().Count(), 0);

  MakeChanges(9);
  for (int tick = 0; tick < 7200; ++tick) trainer->TimerClockTimer();  // an hour
  EXPECT_FALSE(std::filesystem::exists(DocumentPath())) << "nine changes wait for another save";

  MakeChanges(1);
  trainer->FormKeyUp('X');  // a key release restarts the idle count
  for (int tick = 0; tick < 600; ++tick) trainer->TimerClockTimer();
  EXPECT_FALSE(std::filesystem::exists(DocumentPath()));
  trainer->TimerClockTimer();
  EXPECT_TRUE(std::filesystem::exists(DocumentPath())) << "saved when the idle count passes 600";
  EXPECT_EQ(trainer->Changes().Count(), 0);

  std::filesystem::remove(DocumentPath());
  MakeChanges(499);
  for (int tick = 0; tick < 600; ++tick) trainer->TimerClockTimer();
  EXPECT_FALSE(std::filesystem::exists(DocumentPath())) << "the save restarted the idle count";
  trainer->FormKeyUp('X');
  trainer->TimerClockTimer();
  EXPECT_FALSE(std::filesystem::exists(DocumentPath()));
  MakeChanges(1);
  trainer->TimerClockTimer();
  EXPECT_TRUE(std::filesystem::exists(DocumentPath())) << "500 changes are saved at the next tick";
}

TEST_F(TrainerTest, F5CyclesTheLayoutAndTheHotKeyIsNoAnswer) {
  StartLearning(OneUnit());
  const int changes = trainer->Changes().Count();
  const int arranged = host.arrangeCount;
  trainer->FormKeyUp(vk::kF5);
  trainer->FormKeyUp(vk::kF5);
  EXPECT_EQ(trainer->Settings().WindowsLayout(), 0) << "1 -> 2 -> 0";
  EXPECT_EQ(host.arrangeCount, arranged + 2);
  EXPECT_EQ(trainer->Changes().Count(), changes + 2);

  trainer->SetInputText("b");
  trainer->FormKeyUp(vk::kF9);
  EXPECT_EQ(trainer->Figures().WrongCount(), 0) << "the show/hide key is not judged";
  EXPECT_EQ(trainer->Speed().KeyCount(), 3);
}

TEST_F(TrainerTest, KeyTablePicturesToggle) {
  StartLearning(OneUnit());
  trainer->FormKeyUp(vk::kF3);
  EXPECT_TRUE(trainer->View().PanelZmTableVisible);
  EXPECT_EQ(trainer->View().ZmTablePicture, 1);
  trainer->FormKeyUp(vk::kF4);
  EXPECT_EQ(trainer->View().ZmTablePicture, 2);
  trainer->FormKeyUp(vk::kF4);
  EXPECT_FALSE(trainer->View().PanelZmTableVisible);
}

TEST_F(TrainerTest, ColonInputIsNeverJudged) {
  StartLearning(OneUnit());
  Type(":abc");
  EXPECT_EQ(trainer->View().EditInput, ":abc");
  EXPECT_EQ(trainer->Figures().WrongCount(), 0);
  EXPECT_EQ(ShownItem(), "一");
}

}  // namespace
}  // namespace zm::trainer::test
