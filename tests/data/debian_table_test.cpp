#include "tools/zmdata/debian_table.h"

#include <gtest/gtest.h>

#include "common/code_table.h"
#include "tests/support/test_support.h"
#include "tools/zmdata/candidate_order.h"
#include "tools/zmdata/code_table_builder.h"

namespace zm::data {
namespace {

using test::G;

constexpr std::string_view kTable =
    ";fcitx Version 0x03 Table file\n"
    "KeyCode=abcdefghijklmnopqrstuvwxyz\n"
    "[Rule]\n"
    "e2=p11+p12+p21+p22\n"
    "[Data]\n"
    "a 一\n"
    "uagy 郑\n"
    "^ug 郑\n"
    "uggx 郑码\n"
    "ugy 郑\n"
    "ugy 郑\n"
    "gxv 码\n"
    "aaaa 𠀀\n";  // a four-byte GB18030 character

TEST(DebianTable, ParsesEntriesAndSetsWordBuildingCodesApart) {
  const DebianTable t = ParseDebianTable(kTable);
  ASSERT_EQ(t.entries.size(), 7u);
  EXPECT_EQ(t.entries[1].code, "uagy");
  EXPECT_EQ(t.entries[1].text, "郑");
  ASSERT_EQ(t.buildingCodes.size(), 1u);
  EXPECT_EQ(t.buildingCodes[0].code, "ug");
}

TEST(DebianTable, BadTablesAreRefusedWithTheLine) {
  EXPECT_THROW(ParseDebianTable("a 一\n"), DataError);  // no [Data]
  EXPECT_THROW(ParseDebianTable("[Data]\n"), DataError);
  try {
    ParseDebianTable("[Data]\na 一\nA1 x\n");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
  try {
    ReadDebianTable("/nonexistent/zhengma.txt");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("fcitx-table-zhengma"), std::string::npos) << e.what();
  }
}

TEST(CodeTableBuilder, AllCodesOfAKeyShortestFirstWithoutDuplicates) {
  CodeTable table;
  const CodeTableText built = BuildCodeTableText(ParseDebianTable(kTable));
  EXPECT_TRUE(built.skippedKeys.empty());
  table.LoadFromText(built.text);
  EXPECT_EQ(table.CodeOf(G("郑")), "ugy uagy");
  EXPECT_EQ(table.CodeOf(G("郑码")), "uggx");
  EXPECT_EQ(table.CodeOf(G("一")), "a");
  EXPECT_EQ(table.CodeOf(G("𠀀")), "aaaa");
  EXPECT_EQ(table.EntryCount(), 5u);
  EXPECT_EQ(built.keys, 5u);
}

// The table was written in GBK, whose last row keeps 80 characters in the Private Use Area;
// GB18030 now gives their bytes real characters (FE51 𠂇, FE52 𠂉, FE67 龷, FE90 龺, FEA0 龻),
// and the roots are written with those, so the table's lines are read so too.
TEST(DebianTable, ReadsGbksUserCharactersAsGb18030ReadsTheirBytes) {
  const DebianTable t = ParseDebianTable(
      "[Data]\ngdaa \uE816\nmaaa \uE817\neaaa \uE82C\nedke \uE854\nzsaa \uE864\n^ma \uE817\n"
      "ugy 郑\nmaaa x\uE817x\n");
  const std::vector<std::string> texts = {"𠂇", "𠂉", "龷", "龺", "龻", "郑", "x𠂉x"};
  ASSERT_EQ(t.entries.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(t.entries[i].text, texts[i]);
  EXPECT_EQ(t.buildingCodes.at(0).text, "𠂉");
  CodeTable table;
  table.LoadFromText(BuildCodeTableText(t).text);
  EXPECT_EQ(table.CodeOf("\xFE\x52"), "maaa");
  EXPECT_EQ(table.CodeOf(G("𠂉")), "maaa");
  EXPECT_EQ(table.CodeOf(G("龻")), "zsaa");
}

TEST(CodeTableBuilder, KeysGb18030CannotEncodeAreLeftOutNotWrittenAsQuestionMarks) {
  // U+E816 as a key of its own (GB18030 as glibc has it gives its bytes to 𠂇 and no bytes to
  // it); a real "?" key stays.
  const DebianTable t{{{"ciaa", "\uE816"}, {"ugy", "郑"}, {"qq", "?"}, {"ciaa", "\uE816"}}, {}};
  const CodeTableText built = BuildCodeTableText(t);
  EXPECT_EQ(built.skippedKeys, (std::vector<std::string>{"\uE816"}));
  CodeTable table;
  table.LoadFromText(built.text);
  EXPECT_EQ(table.EntryCount(), 2u);
  EXPECT_EQ(built.keys, 2u);
  EXPECT_EQ(table.CodeOf(G("郑")), "ugy");
  EXPECT_EQ(table.CodeOf("?"), "qq");
  EXPECT_EQ(table.CodeOf("???"), std::nullopt);
}

TEST(CandidateOrder, EachCodeKeepsTheTablesOrderWhichOneLinePerTextCannot) {
  // 墟 comes first in the table (under bik) but second under biku: one line per text puts it
  // before 工业 for every code, the input method offers it after.
  EXPECT_EQ(BuildCandidateOrderText(ParseDebianTable(
                "[Data]\nbik 墟\nbiku 工业\nbiku 墟\nbiku 工业\n^ug 郑\nugy 郑\n")),
            G("bik\t墟\r\nbiku\t工业\t墟\r\nugy\t郑\r\n"));
  // A text GB18030 cannot encode (U+E82B as written, before the table's reading maps it) keeps
  // its place as an empty field.
  DebianTable table;
  table.entries = {{"ciaa", "\uE82B"}, {"ciaa", "郑"}};
  EXPECT_EQ(BuildCandidateOrderText(table), G("ciaa\t\t郑\r\n"));
}

}  // namespace
}  // namespace zm::data
