// The settings panel: what opening fills in, what confirming applies and stores, and the
// show/hide hot key around both.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"

namespace zm::trainer::test {
namespace {

DocumentParts UnitOf(int count, bool autoCount = false, int libNo = 200) {
  std::string items;
  for (int i = 0; i < count; ++i) items += Item("w" + std::to_string(i), "abcd");
  DocumentParts parts;
  parts.rootAttributes = std::string(
                             "StatusName=\"Train\" Score=\"0\" Date=\"2024-05-01\" HotKey=\"120\" "
                             "ShowSimilarRoot=\"0\" WindowsLayout=\"1\" AutoTailTrainCount=\"") +
                         (autoCount ? "1" : "0") + "\" ShowHitSpeed=\"1\" DisplayType=\"0\"";
  parts.libs = Library("笔画", libNo, items);
  return parts;
}

// The hot-key value's Ctrl flag.
constexpr std::int32_t kCtrl = 0x4000;

pugi::xml_attribute RecordAttribute(const Trainer& t, const char* name) {
  return t.Records().Record().attribute(name);
}

TEST_F(TrainerTest, OpeningTheSettingsFillsTheBoxesAndFreesTheHotKey) {
  struct Case {
    int libNo;
    int items;
    bool autoCount;
    int min;
    int max;
    int size;
    int rounds;
  };
  // A unit of 45 items: 11 to 45, the size clamped to them. Fewer than 11: 1 to the item
  // count. With the automatic switch the rounds box shows the automatic count: for 22 items a
  // pass and no answers yet, 50 / 23 + 3, and one more for an accuracy below 0.6.
  const Case cases[] = {
      {200, 45, false, 11, 45, 45, 3}, {200, 7, false, 1, 7, 7, 3},
      {200, 11, false, 11, 11, 11, 3}, {200, 10, false, 1, 10, 10, 3},
      {30, 45, true, 11, 45, 22, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    StartLearning(UnitOf(c.items, c.autoCount, c.libNo));
    host.hotKeyRegistered = true;
    trainer->SpeedButtonSetupClick();
    EXPECT_TRUE(trainer->View().PanelSetupVisible);
    EXPECT_FALSE(trainer->View().PanelTextVisible);
    EXPECT_FALSE(trainer->View().PanelMainEnabled);
    EXPECT_FALSE(trainer->View().KeyPreview);
    EXPECT_FALSE(host.hotKeyRegistered) << "the show/hide key can be typed into its box";
    EXPECT_EQ(trainer->View().TailTrainItemsCountMin, c.min);
    EXPECT_EQ(trainer->View().TailTrainItemsCountMax, c.max);
    EXPECT_EQ(trainer->View().CSpinEditTailTrainItemsCount, c.size);
    EXPECT_EQ(trainer->View().CSpinEditCSpinEditTailTrainMaxCount, c.rounds);
  }
}

TEST_F(TrainerTest, ConfirmingStoresThePassCountAtOnceAndTheRestWithTheNextSave) {
  StartLearning(UnitOf(45));
  trainer->StartTest();
  trainer->SpeedButtonSetupClick();
  trainer->ChooseDisplayType(1);
  trainer->EditTailTrainItemsCount(15);
  trainer->EditTailTrainRounds(4);
  trainer->SetShowHideHotKey(vk::kF9 - 1);  // F8 typed into the box
  const int changes = trainer->Changes().Count();
  trainer->SpeedButton3Click();

  EXPECT_STREQ(RecordAttribute(*trainer, "TailTrainMaxTimes").value(), "4");
  EXPECT_EQ(trainer->Changes().Count(), changes + 1);
  EXPECT_STRNE(RecordAttribute(*trainer, "TailTrainItemsCount").value(), "15");
  EXPECT_STREQ(trainer->Document().Root().attribute("DisplayType").value(), "0");
  EXPECT_STREQ(trainer->Document().Root().attribute("HotKey").value(), "120");
  trainer->StoreSettings();
  EXPECT_STREQ(RecordAttribute(*trainer, "TailTrainItemsCount").value(), "15");
  EXPECT_STREQ(trainer->Document().Root().attribute("DisplayType").value(), "1");
  EXPECT_STREQ(trainer->Document().Root().attribute("HotKey").value(), "119");

  // A running test is given up for a training pass of the new size and rounds.
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 15);
  EXPECT_EQ(trainer->Pass().Items().TailRoundsLeft(), 4);
  EXPECT_FALSE(trainer->View().PanelSetupVisible);
  EXPECT_TRUE(trainer->View().PanelTextVisible);
  EXPECT_TRUE(trainer->View().PanelMainEnabled);
  EXPECT_TRUE(trainer->View().KeyPreview);
  EXPECT_TRUE(host.hotKeyRegistered);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TrainerTest, TheDisplayCaseSetsTheLettersFacesAndSizes) {
  struct Case {
    int displayType;
    std::string caption;
    int inputSize;
    int inputHeight;
    int codeSize;
    CodeFace faces;
  };
  const Case cases[] = {{1, "abcd", 21, 36, 21, CodeFace::Arial},
                        {0, "ABCD", 16, 27, 16, CodeFace::Song}};
  StartLearning(UnitOf(20));
  EXPECT_EQ(trainer->View().CodeFaces, CodeFace::AsDesigned)
      << "the faces stay as designed until the panel sets them";
  for (const Case& c : cases) {
    trainer->SpeedButtonSetupClick();
    trainer->ChooseDisplayType(c.displayType);
    trainer->SpeedButton3Click();
    EXPECT_EQ(trainer->View().PanelMCaption, c.caption);
    EXPECT_EQ(trainer->View().EditInputFontSize, c.inputSize);
    EXPECT_EQ(trainer->View().EditInputHeight, c.inputHeight);
    EXPECT_EQ(trainer->View().PanelMFontSize, c.codeSize);
    EXPECT_EQ(trainer->View().CodeFaces, c.faces);
  }
}

TEST_F(TrainerTest, CancelKeepsATypedHotKeyRegisteredAndChangesNothingElse) {
  StartLearning(UnitOf(45));
  const std::int32_t rounds = trainer->Pass().Items().TailTrainMaxTimes();
  trainer->SpeedButtonSetupClick();
  trainer->ChooseDisplayType(1);
  trainer->EditTailTrainRounds(rounds + 5);
  trainer->SetShowHideHotKey(kCtrl | vk::kF9);
  trainer->SpeedButton5Click();
  EXPECT_TRUE(host.hotKeyRegistered);
  EXPECT_EQ(trainer->Settings().HotKey(), kCtrl | vk::kF9);
  EXPECT_EQ(trainer->Settings().DisplayType(), 0);
  EXPECT_EQ(trainer->Pass().Items().TailTrainMaxTimes(), rounds);
  EXPECT_FALSE(trainer->View().PanelSetupVisible);
  EXPECT_TRUE(trainer->View().KeyPreview);
  trainer->StoreSettings();
  EXPECT_STREQ(trainer->Document().Root().attribute("HotKey").value(), "16504");
}

TEST_F(TrainerTest, AKeyAnotherProgramHoldsIsReportedByConfirmAndCancel) {
  StartLearning(UnitOf(45));
  host.hotKeyTaken = true;
  trainer->SpeedButtonSetupClick();
  trainer->SpeedButton3Click();
  trainer->SpeedButtonSetupClick();
  trainer->SpeedButton5Click();
  EXPECT_EQ(host.messages, (std::vector<std::string>{"窗口显示/隐藏热键冲突！", "热键冲突！"}));
  EXPECT_FALSE(trainer->View().PanelSetupVisible);
}

}  // namespace
}  // namespace zm::trainer::test
