#include "common/code_table.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/test_support.h"

namespace zm {
namespace {

using test::G;

TEST(HashKey, WorkedValues) {
  struct Case {
    std::string key;
    std::int32_t hash;
    std::int32_t bucket;
  };
  const Case cases[] = {
      {"abc", 110586, 110586},
      {"abcdef", -281883923, 383923},  // negative: the bucket comes from the magnitude
      {"\xD6", -42, 42},               // bytes are signed
      {G("郑"), 1422, 1422},           // and the shift keeps the sign of -42
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(HashValue(c.key), c.hash);
    EXPECT_EQ(HashKey(c.key), c.bucket);
  }
  // Unsigned bytes would put 郑 into bucket 6990.
  EXPECT_NE(HashKey(G("郑")), 6990);
}

TEST(HashKey, EveryHashFoldsIntoTheTable) {
  for (const std::int32_t h : {INT_MIN, INT_MIN + 1, -1, 1, INT_MAX, 500000, -500000}) {
    const std::int32_t b = BucketOfHash(h);
    EXPECT_GE(b, 0) << h;
    EXPECT_LT(b, kCodeTableBuckets) << h;
  }
  EXPECT_EQ(BucketOfHash(INT_MIN), static_cast<std::int32_t>(2147483648u % 500000u));
}

TEST(CodeTable, LineAndFieldRules) {
  CodeTable table;
  table.LoadFromText(
      G("郑\tugy uagy\r\n"
        "码\tgxv\n"
        "空码\t\r"
        "无表\n"
        "表\ta\tb\r\n"
        "\n"
        "郑\tzzzz\n"
        "ab\tlast line without break"));
  struct Case {
    std::string key;
    std::optional<std::string> code;
  };
  const Case cases[] = {
      {G("郑"), "ugy uagy"},  // the first line of a key wins
      {G("码"), "gxv"},
      {G("空码"), ""},    // ends right after its TAB: found, with an empty code
      {G("无表"), ""},    // no TAB at all: the same
      {G("表"), "a\tb"},  // later TABs belong to the code
      {"", ""},           // the empty line is an entry too
      {"ab", "last line without break"},
      {G("郑 "), std::nullopt},  // lookups are exact
      {"AB", std::nullopt},
      {G("ａｂ"), std::nullopt},
      {G("码\n"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Cp936ToUtf8(c.key));
    const auto got = table.CodeOf(c.key);
    ASSERT_EQ(got.has_value(), c.code.has_value());
    if (c.code) {
      EXPECT_EQ(*got, *c.code);
    }
  }
  EXPECT_EQ(table.EntryCount(), 8u);
}

TEST(CodeTable, KeysSharingABucketKeepTheirOwnCodes) {
  // Many keys in few buckets: the chains must hold them all in file order.
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "k" + std::to_string(i) + "\tc" + std::to_string(i) + "\n";
  text += "k7\tlater duplicate\n";
  CodeTable table;
  table.LoadFromText(text);
  for (int i = 0; i < 3000; i += 37) {
    EXPECT_EQ(table.CodeOf("k" + std::to_string(i)), "c" + std::to_string(i));
  }
  EXPECT_EQ(table.CodeOf("k7"), "c7");
  EXPECT_EQ(table.CodeOf("k3000"), std::nullopt);
}

TEST(CodeTable, LoadsTheScrambledFileOfTheProgramFolder) {
  test::TempDir dir;
  ScramblerState state;
  std::filesystem::create_directories(dir / "data");
  ASSERT_TRUE(WriteScrambled(state, dir / "data" / "zmmb.en", G("郑码\tuggx\r\n郑\tugy uagy\r\n")));
  CodeTable table;
  EXPECT_TRUE(table.LoadCodeTable(state, dir.path()));
  EXPECT_EQ(table.CodeOf(G("郑码")), "uggx");

  // A missing file gives an empty table that still answers.
  test::TempDir empty;
  EXPECT_FALSE(table.LoadCodeTable(state, empty.path()));
  EXPECT_EQ(table.CodeOf(G("郑码")), std::nullopt);
  EXPECT_EQ(table.EntryCount(), 0u);
}

TEST(CodeTable, DamagedTextLoadsWhatItCan) {
  CodeTable table;
  // No line break at all, then a NUL: the text ends at the NUL. The literal's own length
  // (operator""s) carries the NUL and the bytes after it, and nothing beyond.
  using namespace std::string_literals;
  table.LoadFromText("\x80\xFF\tbad bytes\nk\tv\0hidden\tx\n"s);
  EXPECT_EQ(table.CodeOf("\x80\xFF"), "bad bytes");
  EXPECT_EQ(table.CodeOf("k"), "v");
  EXPECT_EQ(table.CodeOf("hidden"), std::nullopt);

  // Keys and codes longer than any fixed field are kept whole.
  const std::string longKey(300, 'k');
  const std::string longCode(300, 'c');
  table.LoadFromText(longKey + "\t" + longCode);
  EXPECT_EQ(table.CodeOf(longKey), longCode);
}

}  // namespace
}  // namespace zm
