#include "common/cp936_text.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zm {
namespace {

using test::G;

TEST(Cp936Text, ConvertsBothWaysWithTheRealBytes) {
  EXPECT_EQ(G("郑码"), "\xD6\xA3\xC2\xEB");
  EXPECT_EQ(Cp936ToUtf16("\xD6\xA3\xC2\xEB"), u"郑码");
  EXPECT_EQ(Utf16ToCp936(u"郑码 ab　"), G("郑码 ab　"));
  EXPECT_EQ(Cp936ToUtf8(G("字根：一丨")), "字根：一丨");
  // The user-defined area, where root glyphs live, maps to the Private Use Area.
  EXPECT_EQ(Cp936ToUtf16("\xAA\xA1"), u"\uE000");
  EXPECT_EQ(Utf16ToCp936(u"\uE000"), "\xAA\xA1");
}

TEST(Cp936Text, AnExactConversionHasNoneWhereACharacterHasNoForm) {
  EXPECT_EQ(Utf8ToCp936Exact("郑码 ab"), G("郑码 ab"));
  EXPECT_EQ(Utf8ToCp936Exact("𠀀"), G("𠀀"));  // four bytes, but a form
  EXPECT_EQ(Utf8ToCp936Exact(""), "");
  // U+E82B, a key of Debian's Zhengma table: the lenient conversion makes it "???".
  EXPECT_EQ(Utf8ToCp936("\uE82B"), "???");
  EXPECT_EQ(Utf8ToCp936Exact("\uE82B"), std::nullopt);
  EXPECT_EQ(Utf8ToCp936Exact("郑\uE82B"), std::nullopt);
  EXPECT_EQ(Utf8ToCp936Exact("\xFF"), std::nullopt);  // no UTF-8 either
}

TEST(Cp936Text, DamagedBytesAreMarkedNotDropped) {
  EXPECT_EQ(Cp936ToUtf16("a\x80z"), u"a\uFFFDz");
  EXPECT_EQ(Cp936ToUtf16("ab\xD6"), u"ab\uFFFD");  // lead byte cut off at the end
  EXPECT_EQ(Cp936ToUtf8("\xFF"), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16ToCp936(std::u16string(1, u'\xD800')), "?");  // lone surrogate
}

TEST(Cp936Text, CharacterWalkCountsBytesAsTheFileHoldsThem) {
  struct Case {
    std::string bytes;
    std::size_t firstLength;
    std::size_t count;
  };
  const Case cases[] = {
      {"a", 1, 1},
      {"\xD6\xA3\xC2\xEB", 2, 2},
      {"\x81\x30\x81\x30z", 4, 2},  // four-byte GB18030
      {"\xD6", 1, 1},               // lone lead byte
      {"\x80\x41", 1, 2},
      {"\x81\x40", 2, 1},      // 丂: the lowest trail byte
      {"\x81\x7F", 1, 2},      // 0x7F is never a trail byte
      {"\x81\x30\x41", 1, 3},  // broken four-byte form walks byte by byte
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    if (!c.bytes.empty()) {
      EXPECT_EQ(Cp936CharLength(c.bytes, 0), c.firstLength);
    }
    EXPECT_EQ(Cp936CharCount(c.bytes), c.count);
  }
  EXPECT_EQ(Cp936ToUtf8("\x81\x40"), "丂");
  std::string joined;
  ForEachCp936Char(G("郑a码"), [&](std::string_view ch) { joined += std::string(ch) + "|"; });
  EXPECT_EQ(joined, G("郑|a|码|"));
}

TEST(Cp936Text, FirstUnitAndTrim) {
  EXPECT_EQ(FirstUtf16Unit(G("郑码")), u'郑');
  EXPECT_EQ(FirstUtf16Unit(""), u'\0');
  EXPECT_EQ(TrimBlanks(" \t\r\nab c\r\n"), "ab c");
  EXPECT_EQ(TrimBlanks(" \x01 "), "");
  EXPECT_EQ(TrimBlanks(G("　郑")), G("　郑"));  // the ideographic space is not a blank byte
}

}  // namespace
}  // namespace zm
