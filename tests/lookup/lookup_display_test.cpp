#include "lookup/core/lookup_display.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zm {
namespace {

using test::G;

class Lookup : public testing::Test {
 protected:
  void SetUp() override {
    codes.LoadFromText(
        G("郑\tugy uagy\n"
          "码\tgx\n"
          "郑码\tuggx\n"
          "学\tuoa\n"
          "习\tsd\n"
          "啊\tkzn\n"
          "𠂉\tmaaa\n"  // FE52, a root that GBK kept in its user area
          "\n"          // the empty key, with an empty code
          "ab\tAB\n"));
    decomps.LoadFromText(
        G("郑\t关\xE3\x80\x80乤丄\tua yb\n"  // roots with letter-like trail bytes
          "码\t石马\tgx gx gx gx gx\n"       // 14 bytes of base-root codes
          "学\t学\tuo uo uo uo uo u\n"));    // 15 bytes
    display.ShowInitialText();
  }

  // The code box text as UTF-8, for readable failures.
  std::string Box() const { return Cp936ToUtf8(display.codeBox().text); }
  void Look(std::string_view utf8, bool monitor = false, bool upper = false) {
    display.Lookup(G(utf8), monitor, upper);
  }

  CodeTable codes;
  DecompTable decomps;
  LookupDisplay display{codes, decomps};
};

TEST_F(Lookup, OneCharacterWithRootsShowsTheThreeLineView) {
  Look("郑");
  EXPECT_EQ(Box(), "郑码编码：ugy uagy\r\n字根拆分：关　乤丄\r\n基根代码：ua yb");
  EXPECT_TRUE(display.codeBox().leftAligned);
  EXPECT_TRUE(display.resultList().empty());
  EXPECT_FALSE(display.wideView());
}

TEST_F(Lookup, WithTheMonitorOnOneCharacterIsAResultLineAppendedToTheBox) {
  Look("码");
  display.ClearCodeBox();
  Look("郑", true);
  EXPECT_EQ(Box(), "郑：ugy uagy\r\n");
  EXPECT_FALSE(display.codeBox().leftAligned);
  Look("码", true);
  EXPECT_EQ(Box(), "郑：ugy uagy\r\n码：gx\r\n");
}

TEST_F(Lookup, ResultListShapesTheBoxByItsLength) {
  struct Case {
    const char* input;
    const char* box;
  };
  const Case cases[] = {
      // One line: the first line stays empty.
      {"郑码", "\r\n郑码：uggx\r\n"},
      {"ab", "\r\nab：ab\r\n"},
      // Two or three lines, each followed by a line break.
      {"郑码 学", "郑码：uggx\r\n学：uoa\r\n"},
      {"郑　学 习", "郑：ugy uagy\r\n学：uoa\r\n习：sd\r\n"},
      // More than three: joined by |, no line break.
      {"郑 码 学 习", "郑：ugy uagy|码：gx|学：uoa|习：sd"},
      // A word that is not listed, in an input longer than 2 bytes: its characters that are.
      {"学郑x码", "学：uoa\r\n郑：ugy uagy\r\n码：gx\r\n"},
      // A separator at the start gives an empty word, looked up like any other.
      {" 郑", "：\r\n郑：ugy uagy\r\n"},
      {"　　习", "：\r\n：\r\n习：sd\r\n"},
      // A trailing separator ends the input; it adds no word.
      {"习 ", "\r\n习：sd\r\n"},
      // A line break is no separator: the word is not listed and its characters are.
      {"郑\r\n码", "郑：ugy uagy\r\n码：gx\r\n"},
      // A root beyond the decomposition table's characters (U+20089) has its code, alone or
      // in a word.
      {"𠂉", "\r\n𠂉：maaa\r\n"},
      {"学𠂉", "学：uoa\r\n𠂉：maaa\r\n"},
      // A1 A1 that spans two characters (啊、 is B0 A1 A1 A2) is no ideographic space.
      {"啊、", "\r\n啊：kzn\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Look(c.input);
    EXPECT_EQ(Box(), c.box);
    EXPECT_FALSE(display.codeBox().leftAligned);
  }
  Look("郑 码 学 习");
  ASSERT_EQ(display.resultList().size(), 4u);
  EXPECT_EQ(display.resultList()[3], G("习：sd"));
}

TEST_F(Lookup, NothingFoundKeepsTheBoxButStillSetsItsCase) {
  Look("郑码", false, true);
  EXPECT_EQ(Box(), "\r\n郑码：UGGX\r\n");
  struct Case {
    const char* input;
    const char* why;
  };
  const Case cases[] = {
      {"xy", "two letters that are no key: too short to be taken apart"},
      {"未", "one character without roots or code"},
      {"未知 ", "a word whose characters are no keys either"},
      {"x", "one letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Look(c.input, false, true);
    EXPECT_EQ(Box(), "\r\n郑码：UGGX\r\n");
    EXPECT_TRUE(display.resultList().empty());
  }
  Look("未", false, false);
  EXPECT_EQ(Box(), "\r\n郑码：uggx\r\n");
}

TEST_F(Lookup, UpperCaseChangesOnlyAsciiLetters) {
  Look("郑", false, true);
  // 乤 and 丄 are 81 61 and 81 41: their trail bytes look like a and A but are not letters.
  EXPECT_EQ(Box(), "郑码编码：UGY UAGY\r\n字根拆分：关　乤丄\r\n基根代码：UA YB");
  Look("郑", false, false);
  EXPECT_EQ(Box(), "郑码编码：ugy uagy\r\n字根拆分：关　乤丄\r\n基根代码：ua yb");
}

TEST_F(Lookup, LongBaseRootCodesWidenTheWindowUntilTheNextLookup) {
  Look("码");  // 14 bytes fit
  EXPECT_FALSE(display.wideView());
  EXPECT_EQ(display.windowWidth(), 225);
  Look("学");  // 15 bytes do not
  EXPECT_TRUE(display.wideView());
  EXPECT_EQ(display.windowWidth(), 260);
  EXPECT_EQ(display.boxWidth(), 231);
  Look("未");  // any lookup, even one that finds nothing, narrows it again
  EXPECT_FALSE(display.wideView());
  EXPECT_EQ(display.boxWidth(), 196);
}

TEST_F(Lookup, EmptyingTheInputClearsTheBox) {
  Look("郑");
  Look("");
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(display.codeBox().leftAligned);
}

TEST_F(Lookup, TheInitialBoxShowsTheTitleOnItsSecondLine) {
  EXPECT_EQ(Box(), "\r\n青禾学苑 编码查询1.1");
}

TEST_F(Lookup, EnterTidiesTheInput) {
  EXPECT_EQ(LookupDisplay::TidyInput(G(" 郑码\r\n")), G("郑码"));
  EXPECT_EQ(LookupDisplay::TidyInput(G("\t学 习 \n")), G("学 习"));
  EXPECT_EQ(LookupDisplay::TidyInput("\r\n"), "");
}

// The characters whose code no split explains, looked up in the data set the build wrote: the
// single-character view shows the code, the note where the roots would stand and no codes.
TEST(LookupDefaultData, ACharacterNoSplitExplainsShowsItsCodeAndANote) {
  ScramblerState state;
  CodeTable codes;
  DecompTable decomps;
  ASSERT_TRUE(codes.LoadCodeTable(state, ZM_PROGRAM_DIR));
  ASSERT_TRUE(decomps.LoadDecompTable(state, ZM_PROGRAM_DIR));
  LookupDisplay display(codes, decomps);
  const std::pair<const char*, const char*> cases[] = {
      {"面", "郑码编码：gj gjkd\r\n字根拆分：例外字，编码单独记\r\n基根代码："},
      {"练", "郑码编码：zhy zhyo\r\n字根拆分：例外字，编码单独记\r\n基根代码："},
      {"群", "郑码编码：xju xmau\r\n字根拆分：例外字，编码单独记\r\n基根代码："},
      // Beside them, a character with a split as before.
      {"郑", "郑码编码：ugy uagy\r\n字根拆分：䒑大阝\r\n基根代码：ua gd y"},
  };
  for (const auto& [character, box] : cases) {
    display.Lookup(G(character), false, false);
    EXPECT_EQ(Cp936ToUtf8(display.codeBox().text), box);
    EXPECT_TRUE(display.codeBox().leftAligned) << character;
  }
}

TEST_F(Lookup, TheRemainderAfterASeparatorIsCutTo1000Bytes) {
  // After "郑 " come the filler, a space and 码: 1000 bytes in all when the filler is 997.
  const std::string fits(997, 'x');
  display.Lookup(G("郑 ") + fits + G(" 码"), false, false);
  EXPECT_EQ(Box(), "郑：ugy uagy\r\n码：gx\r\n");
  display.Lookup(G("郑 ") + fits + "x" + G(" 码"), false, false);
  EXPECT_EQ(Box(), "\r\n郑：ugy uagy\r\n");  // 码 was cut in half
}

}  // namespace
}  // namespace zm
