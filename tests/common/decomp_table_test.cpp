#include "common/decomp_table.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zm {
namespace {

using test::G;

class Decomp : public testing::Test {
 protected:
  void SetUp() override {
    table.LoadFromText(
        G("郑\t关丨\tua uh\r\n"
          "码\t石马\tga gx\n"
          "码\t石马二\tgb\n"               // the last line of a character wins
          "一x\t一\n"                      // text before the first TAB is ignored; no codes
          "面\t例外字\t\r\n"               // a note: empty codes, as zmdata writes it
          "丨\n"                           // no TAB: both texts empty
          "\n"                             // no character: no slot
          "a\tascii\tx\n"                  // outside the table's range
          "\xE9\xBE\xA3\tlast slot\tz\n"   // U+9FA3, the last slot
          "\xE9\xBE\xA4\toutside\tq\n"));  // U+9FA4 has no slot
  }
  DecompTable table;
};

TEST_F(Decomp, LooksUpTheFirstCharacterOfTheText) {
  struct Case {
    std::string text;
    const char* roots;  // nullptr: no entry
    const char* codes;
  };
  const Case cases[] = {
      {G("郑"), "关丨", "ua uh"},
      {G("郑码 and more"), "关丨", "ua uh"},
      {G("码"), "石马二", "gb"},
      {G("一"), "一", ""},
      {G("面"), "例外字", ""},
      {G("丨"), "", ""},
      {G("\xE9\xBE\xA3"), "last slot", "z"},
      {"a", nullptr, nullptr},
      {G("，"), nullptr, nullptr},
      {G("\xE9\xBE\xA4"), nullptr, nullptr},  // U+9FA4
      {G("\xE9\xBE\xA5"), nullptr, nullptr},  // U+9FA5
      {"", nullptr, nullptr},
      {G("未"), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Cp936ToUtf8(c.text));
    const DecompEntry* e = table.DecompOf(c.text);
    if (!c.roots) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->roots, G(c.roots));
    EXPECT_EQ(e->baseCodes, c.codes);
  }
  EXPECT_EQ(table.EntryCount(), 6u);
}

TEST_F(Decomp, MissingFileGivesAnEmptyTable) {
  test::TempDir dir;
  ScramblerState state;
  EXPECT_FALSE(table.LoadDecompTable(state, dir.path()));
  EXPECT_EQ(table.DecompOf(G("郑")), nullptr);

  std::filesystem::create_directories(dir / "data");
  ASSERT_TRUE(WriteScrambled(state, dir / "data" / "zmcz.en", G("郑\t关丨\tua uh")));
  EXPECT_TRUE(table.LoadDecompTable(state, dir.path()));
  ASSERT_NE(table.DecompOf(G("郑")), nullptr);
  EXPECT_EQ(table.DecompOf(G("郑"))->baseCodes, "ua uh");
}

}  // namespace
}  // namespace zm
