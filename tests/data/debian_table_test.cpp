#include "tools/zmdata/debian_table.h"

#include <gtest/gtest.h>

#include "common/code_table.h"
#include "tests/support/test_support.h"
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
}

TEST(CodeTableBuilder, KeysGb18030CannotEncodeAreLeftOutNotWrittenAsQuestionMarks) {
  // Debian's table has a few keys in the Private Use Area, such as U+E82B (ciaa) and U+E816
  // (gdaa), which GB18030 as glibc has it does not encode; a real "?" key stays.
  const CodeTableText built = BuildCodeTableText(
      ParseDebianTable("[Data]\nciaa \uE82B\nugy 郑\ngdaa \uE816\nqq ?\nciaa \uE82B\n"));
  EXPECT_EQ(built.skippedKeys, (std::vector<std::string>{"\uE82B", "\uE816"}));
  CodeTable table;
  table.LoadFromText(built.text);
  EXPECT_EQ(table.EntryCount(), 2u);
  EXPECT_EQ(table.CodeOf(G("郑")), "ugy");
  EXPECT_EQ(table.CodeOf("?"), "qq");
  EXPECT_EQ(table.CodeOf("???"), std::nullopt);
}

}  // namespace
}  // namespace zm::data
