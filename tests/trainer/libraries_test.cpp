// Opening unit libraries, their records and item times, and the library panel.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/library_buttons.h"

namespace zm::trainer::test {
namespace {

std::string Items(int count, const std::string& t = "64") {
  std::string items;
  for (int i = 0; i < count; ++i) items += Item("字" + std::to_string(i), "a", t);
  return items;
}

TEST_F(TrainerTest, ItemTimesReadEitherLetterCase) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0,
                       Item("一", "a", "bb8") + Item("丨", "b", "BB8") + Item("丿", "c", "1388") +
                           Item("乙", "d", "7FFFFFFF") + Item("丶", "e", "-5"));
  StartLearning(parts);
  EXPECT_EQ(trainer->Pass().Items().ItemCount(), 5);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), 30000);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(1), 30000);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(2), 50000) << "a stored failure comes back as 50000";
  // Damaged times stay inside what the drill stores: a huge one reads as an untimed item.
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(3), 50000);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(4), 0);
}

TEST_F(TrainerTest, FirstOpeningInitialisesTimesOnce) {
  DocumentParts parts;
  parts.libs =
      Library("笔画", 0, Items(40, "0"), "Used=\"0\"") + Library("副根", 3, Items(2, "0"), "");
  random.script = {0, 1094, 500};
  StartLearning(parts);
  const pugi::xml_node lib = trainer->Records().Definition();
  EXPECT_STREQ(lib.attribute("Used").value(), "1");
  EXPECT_STREQ(lib.first_child().attribute("t").value(), "BB8");
  EXPECT_STREQ(lib.first_child().next_sibling().attribute("t").value(), "FFE");
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), 30000);
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(1), 40940);
  for (int i = 0; i < 40; ++i) {
    EXPECT_GE(trainer->Pass().Items().ItemTimes(i), 30000);
    EXPECT_LE(trainer->Pass().Items().ItemTimes(i), 40940);
  }

  // A second opening changes no time.
  const std::string before = lib.first_child().next_sibling().attribute("t").value();
  random.script = {7, 7, 7};
  ASSERT_TRUE(trainer->SelectLibraryByName());
  EXPECT_EQ(lib.first_child().next_sibling().attribute("t").value(), before);

  // A library without Used keeps its stored times.
  NameUnitInStatus(G("副根"));
  ASSERT_TRUE(trainer->SelectLibraryByName());
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), 0);
  EXPECT_FALSE(trainer->Records().Definition().attribute("Used"));
}

TEST_F(TrainerTest, FirstUseInAStatusCreatesARecordWithDefaults) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Items(120));
  StartLearning(parts);
  const pugi::xml_node record = trainer->Records().Record();
  std::string attributes;
  for (pugi::xml_attribute a = record.first_attribute(); a; a = a.next_attribute()) {
    attributes += std::string(a.name()) + "=" + a.value() + " ";
  }
  EXPECT_EQ(U(attributes),
            "LibName=笔画 UnitTime=0 RecordSpeed=0 Score=0 WrongCount=0 RightCount=0 TestCount=0 "
            "LastSavePos=0 "
            "RoundCount=1 TailTrainMaxTimes=3 TailTestItemsCount=120 TailTrainItemsCount=40 ");
  EXPECT_EQ(trainer->Pass().Items().TailTrainMaxTimes(), 3)
      << "three rounds, not the five set at creation";
  EXPECT_EQ(trainer->Pass().Items().TailRoundsLeft(), 3)
      << "the first training cycle runs three rounds";

  // A stored size is kept on the next opening.
  trainer->Records().Record().attribute("TailTrainItemsCount").set_value("11");
  ASSERT_TRUE(trainer->SelectLibraryByName());
  EXPECT_EQ(trainer->Pass().Items().TailTrainItemsCount(), 11);
}

TEST_F(TrainerTest, StatusWithoutLibraryNameOpensTheFirstUnit) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Items(3));
  parts.status = "<Train LibName=\"\" TotalTime=\"0\" Grade=\"0\"/>";
  StartLearning(parts);
  EXPECT_EQ(U(trainer->View().LabelLibName), "笔画");
  EXPECT_EQ(U(trainer->Records().Status().attribute("LibName").value()), "笔画");
}

TEST_F(TrainerTest, OversizedLibraryOpensItsFirst50000ItemsAndSaysSoOnce) {
  std::string items;
  items.reserve(50001 * 24);
  for (int i = 0; i < 50001; ++i)
    items += "<I c=\"x\" m=\"a\" t=\"" + std::to_string(i % 10) + "\"/>";
  DocumentParts parts;
  parts.libs = Library("笔画", 0, items);
  StartLearning(parts);
  EXPECT_EQ(trainer->Pass().Items().ItemCount(), 50000);
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"单元库“笔画”超过 50000 个字词，只打开前 50000 个。"});
  ASSERT_TRUE(trainer->SelectLibraryByName());
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(TrainerTest, EmptyLibraryStartsNoPass) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, "");
  StartLearning(parts);
  EXPECT_FALSE(trainer->PassRunning());
  EXPECT_EQ(trainer->View().RichEditC, "");
  Type("abcd");
  TypeSpace();
  trainer->FormKeyUp(vk::kReturn);
  EXPECT_FALSE(trainer->PassRunning());
  EXPECT_EQ(trainer->Figures().WrongCount(), 0);
}

TEST_F(TrainerTest, AnEmptyUnitOpenedAfterDrillingLeavesNothingOfTheLastItemOnShow) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Items(3)) + Library("二字词", 24, "");
  StartLearning(parts);
  ASSERT_NE(trainer->View().EditM, "");
  trainer->OpenLibraryPanel();
  trainer->RadioButton0Click(FindLibraryButton(G("二字词")));
  trainer->SpeedButtonOkClick();
  EXPECT_FALSE(trainer->PassRunning());
  EXPECT_EQ(trainer->View().RichEditC, "");
  EXPECT_EQ(trainer->View().EditM, "");
  EXPECT_EQ(trainer->View().PanelMCaption, "");
  EXPECT_EQ(trainer->View().LabelProcess, "");
}

TEST_F(TrainerTest, LibraryPanelPreselectsTheUnitAndSwitchesUnits) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Items(3)) + Library("二字词", 24, Items(20)) +
               Library("一基根字", 10, Items(30)) + Library("一基根字　", 10, Items(30));
  StartLearning(parts);
  trainer->OpenLibraryPanel();
  EXPECT_TRUE(trainer->View().PanelSelectLibsVisible);
  EXPECT_FALSE(trainer->View().PanelMainVisible);
  EXPECT_FALSE(trainer->View().KeyPreview);
  EXPECT_EQ(trainer->View().CheckedLibButton, FindLibraryButton(G("笔画")));

  const std::int32_t words = FindLibraryButton(G("二字词"));
  trainer->RadioButton0Click(words);
  EXPECT_EQ(trainer->View().CheckedLibButton, words);
  EXPECT_TRUE(trainer->View().MemoHelpVisible);
  trainer->SpeedButtonOkClick();
  EXPECT_FALSE(trainer->View().PanelSelectLibsVisible);
  EXPECT_TRUE(trainer->View().PanelMainVisible);
  EXPECT_TRUE(trainer->View().KeyPreview);
  EXPECT_EQ(U(trainer->View().LabelLibName), "二字词");
  EXPECT_EQ(trainer->Records().UnitNo(), 24);
  EXPECT_EQ(trainer->Pass().Items().ItemCount(), 20);
  EXPECT_EQ(trainer->View().LabelCount, "20");
  EXPECT_NE(SavedDocument().find("<Train LibName=\"二字词\""), std::string::npos)
      << "the switch is saved at once";

  // A test variant's name pre-selects its unit's button.
  NameUnitInStatus(G("一基根字　"));
  trainer->OpenLibraryPanel();
  EXPECT_EQ(trainer->View().CheckedLibButton, FindLibraryButton(G("一基根字")));
  EXPECT_EQ(U(trainer->View().LabelLibName), "一基根字");
  trainer->SpeedButton4Click();
  EXPECT_TRUE(trainer->View().PanelMainVisible);
  EXPECT_TRUE(trainer->View().PanelMainEnabled);
}

TEST_F(TrainerTest, UnknownLibraryKeepsThePanelOpen) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Items(3));
  StartLearning(parts);
  trainer->OpenLibraryPanel();
  trainer->RadioButton0Click(FindLibraryButton(G("核心常用字词")));
  trainer->SpeedButtonOkClick();
  EXPECT_EQ(host.messages, std::vector<std::string>{"无此单元库！"});
  EXPECT_TRUE(trainer->View().PanelSelectLibsVisible);
}

TEST_F(TrainerTest, LibraryButtonsAreTheDesignedThirtyFour) {
  const auto& buttons = LibraryButtons();
  ASSERT_EQ(buttons.size(), 34u);
  EXPECT_EQ(U(buttons[9].caption), "二字词　");
  EXPECT_EQ(buttons[9].tag, 14);
  EXPECT_EQ(U(buttons[29].caption), "１７４２冠军字");
  EXPECT_EQ(U(buttons[29].helpKey), "提速单元");
  EXPECT_EQ(FindLibraryButton(G("二字词")), 19) << "the vocabulary unit, not the coding-rule one";
  int perGroup[6] = {};
  for (const auto& b : buttons) ++perGroup[b.group];
  EXPECT_EQ(std::vector<int>(perGroup, perGroup + 6), (std::vector<int>{4, 8, 6, 5, 4, 7}));
}

}  // namespace
}  // namespace zm::trainer::test
