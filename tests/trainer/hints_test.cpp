// Hints instead of answers, the memory panes, the key table and the lookup box.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"

namespace zm::trainer::test {
namespace {

// An item with its memory texts; an empty text leaves the attribute out.
std::string MemoryItem(const std::string& c, const std::string& m, const std::string& s,
                       const std::string& a) {
  // The texts go in unescaped, so they must hold no quotes, ampersands or angle brackets.
  std::string item = "<I c=\"" + c + "\" m=\"" + m + "\" t=\"BB8\"";
  if (!s.empty()) item += " s=\"" + s + "\"";
  if (!a.empty()) item += " a=\"" + a + "\"";
  return item + "/>";
}

// libNo decides which kind of hint the items get, and displayType whether codes show in capitals
// (0) or small letters (1). The unit is named 笔画 whatever its number.
DocumentParts Unit(int libNo, const std::string& items, int displayType = 0) {
  DocumentParts parts;
  parts.rootAttributes =
      "StatusName=\"Train\" Score=\"0\" Date=\"2024-05-01\" HotKey=\"120\" ShowSimilarRoot=\"0\" "
      "WindowsLayout=\"1\" "
      "AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"" +
      std::to_string(displayType) + "\"";
  parts.libs = Library("笔画", libNo, items);
  return parts;
}

TEST_F(TrainerTest, SpaceOnAnEmptyInputFailsTheItemOnce) {
  // The second item gives the right answer somewhere to move on to, so that the mark stored for
  // the first can be read.
  StartLearning(Unit(200, MemoryItem("郑码", "uggx", "", "郑码是形码") + Item("学", "ad")));
  TypeSpace();
  TypeSpace();
  EXPECT_TRUE(trainer->View().PanelMVisible);
  EXPECT_EQ(trainer->View().RichEditCColour, ItemColour::Failed);
  EXPECT_EQ(trainer->Figures().WrongCount(), 1)
      << "later hints of the same presentation count nothing";
  EXPECT_STREQ(trainer->Records().Item().attribute("w").value(), "1");
  // A hint is no wrong key: it fails the item but adds nothing to the errors behind the speed
  // figures.
  EXPECT_EQ(trainer->Speed().ErrorCount(), 0);

  AnswerRight(800);
  EXPECT_EQ(ShownItem(), "学");
  EXPECT_EQ(trainer->Pass().Items().ItemTimes(0), DrillPass::FailMark)
      << "a hinted item is stored as failed";

  // The keypad point hints whatever the box holds, and empties it.
  Type("a");
  trainer->FormKeyUp(vk::kDecimal);
  EXPECT_TRUE(trainer->View().PanelMVisible);
  EXPECT_EQ(trainer->View().EditInput, "");
  // This is the first hint of the second item, so the count goes up again, from 1 to 2.
  EXPECT_EQ(trainer->Figures().WrongCount(), 2);
}

TEST_F(TrainerTest, TheCodePanelHidesAfterTheTimerUnlessTheLookupBoxHasTheFocus) {
  StartLearning(Unit(200, Item("郑码", "uggx")));
  TypeSpace();
  // No real time passes here. The host notes whether the timer is running, and the test fires it
  // by calling TimerPromptTimer.
  EXPECT_TRUE(host.promptRunning);
  trainer->FocusMoved(TextFocus::EditLookup);
  trainer->TimerPromptTimer();
  EXPECT_TRUE(trainer->View().PanelMVisible);
  // The timer stops even though the panel stays, so the panel would remain until the timer fires
  // again, as the test makes it do below.
  EXPECT_FALSE(host.promptRunning);
  trainer->FocusMoved(TextFocus::Elsewhere);
  trainer->TimerPromptTimer();
  EXPECT_FALSE(trainer->View().PanelMVisible);
}

// Units 12 and 13 show the glyph and the association for codes whose second letter, as shown,
// is no capital D; with small letters that is every code of two letters or more.
TEST_F(TrainerTest, TheDRuleDecidesTheMemoryHintsOfUnits12And13) {
  struct Case {
    int libNo;
    int displayType;
    std::string code;
    std::string expected;  // UTF-8
    bool centred;
  };
  // Code ab shows as AB, whose second letter is no D, so both texts come with their labels. Code
  // ad shows as AD and leaves the bare association, centred below two blank lines; in small
  // letters it counts as no D again. Code a has no second letter and is treated like AD.
  const Case cases[] = {
      {12, 0, "ab", "字形记忆：日月\r\n\r\n联想记忆：明亮", false},
      {12, 0, "ad", "\r\n\r\n明亮", true},
      {12, 1, "ad", "字形记忆：日月\r\n\r\n联想记忆：明亮", false},
      {13, 0, "a", "\r\n\r\n明亮", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.libNo) + " " + std::to_string(c.displayType) + " " + c.code);
    StartLearning(Unit(c.libNo, MemoryItem("明", c.code, "日月", "明亮"), c.displayType));
    TypeSpace();
    EXPECT_EQ(U(trainer->View().RichEditAssociate), c.expected);
    EXPECT_EQ(trainer->View().RichEditAssociateCentred, c.centred);
    EXPECT_TRUE(trainer->View().RichEditAssociateRootFont);
  }
}

TEST_F(TrainerTest, AnAssociationAloneIsShownOnceHoweverOftenSpaceIsPressed) {
  // With no glyph text, its line is left out as well and the association keeps its label.
  StartLearning(Unit(12, MemoryItem("明", "kq", "", "日月为明")));
  TypeSpace();
  // A hint that added to the pane, instead of setting it, would show the association twice now.
  TypeSpace();
  EXPECT_EQ(U(trainer->View().RichEditAssociate), "联想记忆：日月为明");
}

TEST_F(TrainerTest, ATestHintJoinsTheAssociationToTheCodesAndLeavesTheMemoryPanesEmpty) {
  // One item has an association and the other none, so whichever comes first, the check below
  // knows what to expect.
  StartLearning(Unit(0, MemoryItem("一", "a", "", "横") + MemoryItem("丨", "i", "", "")));
  trainer->StartTest();
  ASSERT_EQ(trainer->Pass().Mode(), PassMode::Test);
  // The test order may put either item first.
  const bool withAssociation = ShownItem() == "一";
  TypeSpace();
  EXPECT_EQ(trainer->View().RichEditMVisible, withAssociation);
  if (withAssociation) {
    EXPECT_EQ(U(trainer->View().RichEditM), "A 横");
  }
  EXPECT_EQ(trainer->View().RichEditAssociate, "");
  EXPECT_EQ(trainer->View().RichEditExample, "");

  // A unit with a negative number shows only the codes.
  StartLearning(Unit(-1, MemoryItem("一", "a", "", "横")));
  trainer->StartTest();
  TypeSpace();
  // Here the pane comes up although it holds nothing but the code.
  EXPECT_TRUE(trainer->View().RichEditMVisible);
  EXPECT_EQ(U(trainer->View().RichEditM), "A");
}

TEST_F(TrainerTest, UnitsFrom200ShowTheirExampleLine) {
  // The items may come in either order, so the first one is remembered and the expected texts are
  // chosen from it.
  StartLearning(Unit(200, MemoryItem("郑", "ugy", "", "郑重") + MemoryItem("码", "rxk", "", "")));
  const std::string first = ShownItem();
  TypeSpace();
  EXPECT_TRUE(trainer->View().RichEditExampleVisible);
  // The line is made of the item, a colon and its association; an item without one leaves the line
  // empty.
  EXPECT_EQ(U(trainer->View().RichEditExample), first == "郑" ? "郑: 郑重" : "");
  AnswerRight(500);
  TypeSpace();
  EXPECT_EQ(U(trainer->View().RichEditExample), first == "郑" ? "" : "郑: 郑重");
  // In these units the association belongs to the example line and is not repeated in the memory
  // pane.
  EXPECT_EQ(trainer->View().RichEditAssociate, "");
}

TEST_F(TrainerTest, AWordsHintShowsItsCodeCharacterByCharacter) {
  // Each line is a word, a tab and its codes, split by spaces. The characters need lines of their
  // own, because a word's code is explained by the letters each character gives to it.
  codes.LoadFromText(
      G("格式\tfrhb\n格\tfr frj\n式\thbi hsbi\n服务器\tqryj\n服\tqyx qyxs\n务\trym rsym\n"
        "器\tjjg jjjj\n中华人民共和国\tjnoy\n中\tj jivv\n华\tnre nred\n人\tod\n"
        "民\tyh yhd yybh\n共\teo eao\n和\tmj mfj\n国\tjc jdcs\n中华\tjn jinr\n"
        "格国\tfrja\n格格\tfr frfr\n"));
  struct Case {
    const char* word;
    int libNo;
    int displayType;
    const char* hint;  // "" for none
  };
  // Two characters give two letters each (fr and hb make frhb), three give one, two and one (q,
  // ry, j), and the word of seven gives the first letter of its first four (j, n, o, y). The hint
  // appears when those letters, found in the characters' own codes, make up the word's code.
  const Case cases[] = {
      {"格式", 24, 1, "格 fr ＋ 式 hb → frhb"},
      {"格式", 24, 0, "格 FR ＋ 式 HB → FRHB"},
      {"服务器", 25, 1, "服 q ＋ 务 ry ＋ 器 j → qryj"},
      {"中华人民共和国", 51, 1, "中 j ＋ 华 n ＋ 人 o ＋ 民 y → jnoy"},
      {"中华", 24, 1, "中 ji ＋ 华 nr → jinr"},  // the four-letter code of two
      {"格格", 24, 1, "格 fr ＋ 格 fr → frfr"},  // not the short code
      {"格国", 24, 1, ""},                       // 国 gives no "ja": not borne out
      {"式", 24, 1, ""},                         // one character, though it has a four-letter code
      {"格式", 19, 1, ""},                       // a unit with codes of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The items carry the code ab, which none of the expected hints contains, so a hint can come
    // from the table alone.
    StartLearning(Unit(c.libNo, MemoryItem(c.word, "ab", "", "") + MemoryItem("式", "ab", "", ""),
                       c.displayType));
    ASSERT_EQ(ShownItem(), c.word);
    TypeSpace();
    // Where no hint is expected the pane must be wholly empty, without even the two blank lines.
    EXPECT_EQ(U(trainer->View().RichEditAssociate),
              c.hint[0] ? std::string("\r\n\r\n") + c.hint : "");
  }
  // The association follows on a line of its own.
  StartLearning(Unit(24, MemoryItem("格式", "", "", "规格") + MemoryItem("式", "", "", ""), 1));
  TypeSpace();
  EXPECT_EQ(U(trainer->View().RichEditAssociate), "\r\n\r\n格 fr ＋ 式 hb → frhb\r\n规格");
}

TEST_F(TrainerTest, F3AndF4ToggleTheKeyTablePictures) {
  struct Case {
    std::vector<std::int32_t> keys;
    bool shown;
    int picture;
  };
  // The last row, for example: F4 opens picture 2, F3 changes to picture 1 and the second F3
  // closes the table.
  const Case cases[] = {
      {{vk::kF3}, true, 1},
      {{vk::kF3, vk::kF3}, false, 1},
      {{vk::kF3, vk::kF4}, true, 2},
      {{vk::kF4, vk::kF4}, false, 2},
      {{vk::kF4, vk::kF3, vk::kF3}, false, 1},
  };
  // Started once for all rows, so the table may still be open from the row before and is closed at
  // the top of the loop.
  StartLearning(Unit(200, Item("郑码", "uggx")));
  for (const Case& c : cases) {
    // The key of the picture on show hides the table.
    if (trainer->View().PanelZmTableVisible)
      trainer->FormKeyUp(trainer->View().ZmTablePicture == 1 ? vk::kF3 : vk::kF4);
    ASSERT_FALSE(trainer->View().PanelZmTableVisible);
    for (const std::int32_t key : c.keys) trainer->FormKeyUp(key);
    EXPECT_EQ(trainer->View().PanelZmTableVisible, c.shown) << c.keys.size();
    // Which picture a closed table holds is left open.
    if (c.shown) {
      EXPECT_EQ(trainer->View().ZmTablePicture, c.picture);
    }
  }
  trainer->FormKeyUp(vk::kF3);
  trainer->SpeedButtonTrainClick();
  EXPECT_FALSE(trainer->View().PanelZmTableVisible) << "the train/test button hides the key table";
}

TEST_F(TrainerTest, TheLookupBoxShowsAnyWordsCodeAndGivesTheDrillBack) {
  codes.LoadFromText(G("郑码\tuggx\n学习\tadzz\n"));
  StartLearning(Unit(200, Item("郑", "ugy") + Item("码", "rxk")));
  // Read from the view, since either item may come first; it must be the one that returns after
  // the lookup.
  const std::string item = ShownItem();
  TypeSpace();  // the item is failed and its code shown

  // The focus is reported before the box's own handler, on entering and again on leaving.
  trainer->FocusMoved(TextFocus::EditLookup);
  trainer->EditLookupEnter();
  EXPECT_FALSE(trainer->View().KeyPreview);
  EXPECT_EQ(trainer->View().InputPlace, DrillPlace::LookupBox) << "the answer box is out of sight";
  // The blanks around the word are cut off before it is looked up and shown.
  trainer->EditLookupChange(G(" 郑码 "));
  EXPECT_EQ(ShownItem(), "郑码");
  EXPECT_EQ(trainer->View().PanelMCaption, "UGGX");
  // This pane ends the code with a full-width space; the caption does not.
  EXPECT_EQ(U(trainer->View().RichEditM), "UGGX　");
  EXPECT_TRUE(trainer->View().PanelMVisible);
  trainer->TimerPromptTimer();
  EXPECT_TRUE(trainer->View().PanelMVisible) << "the timer leaves the looked-up code";
  trainer->EditLookupChange(G("没有"));
  EXPECT_EQ(U(trainer->View().PanelMCaption), "查无编码") << "a text without a code says so";
  EXPECT_EQ(ShownItem(), "没有");
  trainer->EditLookupChange(G("  "));
  EXPECT_EQ(trainer->View().PanelMCaption, "") << "an empty box asks nothing";

  // Esc or a click on the item panel: the same item waits again, still failed.
  trainer->FocusMoved(TextFocus::Elsewhere);
  trainer->EditLookupExit();
  EXPECT_EQ(trainer->View().EditLookup, "");
  EXPECT_TRUE(trainer->View().KeyPreview);
  EXPECT_EQ(trainer->View().InputPlace, DrillPlace::ItemPanel);
  EXPECT_EQ(ShownItem(), item);
  EXPECT_EQ(trainer->View().RichEditCColour, ItemColour::Failed);
  EXPECT_FALSE(trainer->View().PanelMVisible);
  AnswerRight(300);
  EXPECT_NE(ShownItem(), item) << "the item is answered against its own code";
}

TEST_F(TrainerTest, LeavingTheLookupBoxReturnsToARunningTest) {
  codes.LoadFromText(G("郑码\tuggx\n"));
  // The second lookup test starts from a running test instead of a failed drill item: the lookup
  // hides the test panel but leaves the pass in test mode.
  StartLearning(Unit(200, Item("郑", "ugy") + Item("码", "rxk")));
  trainer->StartTest();
  ASSERT_TRUE(trainer->View().PanelTestVisible);
  trainer->FocusMoved(TextFocus::EditLookup);
  trainer->EditLookupEnter();
  trainer->EditLookupChange(G("郑码"));
  EXPECT_FALSE(trainer->View().PanelTestVisible);
  trainer->FocusMoved(TextFocus::Elsewhere);
  trainer->EditLookupExit();
  EXPECT_TRUE(trainer->View().PanelTestVisible);
  // The answer box goes back to the test pane, not to the item panel where the drill had it.
  EXPECT_EQ(trainer->View().InputPlace, DrillPlace::TestPane);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test);
}

}  // namespace
}  // namespace zm::trainer::test
