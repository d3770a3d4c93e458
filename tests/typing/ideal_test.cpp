#include "typing/core/ideal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/typing/typing_fixture.h"
#include "typing/core/text_decoding.h"

namespace zm::typing {
namespace {

using test::G;

// "item code" lines of the ideal, as zmcode --ideal prints them (UTF-8).
std::vector<std::string> Lines(const CandidateTable& table, const PracticeText& text) {
  const Ideal ideal(table, text);
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.Size();) {
    const IdealItem item = ideal.ItemAt(pos);
    lines.push_back(Cp936ToUtf8(text.Span(item.begin, item.end)) + " " + CodeWithSelection(item));
    pos = item.end;
  }
  return lines;
}

TEST(CandidateTable, CostsFollowTheCodeAndThePlace) {
  const CandidateTable t = test::SmallTable();
  struct Case {
    const char* item;
    const char* code;
    int keys;
    char selection;
  };
  for (const Case& c : std::vector<Case>{
           {"甲", "a", 2, ' '},
           {"甲乙", "abcd", 5,
            '2'},                 // a full code with two candidates still needs its selection key
           {"丁", "dddd", 4, 0},  // alone under a full code: commits by itself
           {"戊", "ee", 3, '0'},  // place 10 is the digit 0
           {"庚", "ff", 3, '3'},  // ff3 is cheaper than ffff_
       }) {
    const ItemCode* way = t.CheapestCode(G(c.item));
    ASSERT_NE(way, nullptr) << c.item;
    EXPECT_EQ(way->code, c.code) << c.item;
    EXPECT_EQ(way->keys, c.keys) << c.item;
    EXPECT_EQ(way->selection, c.selection) << c.item;
  }
  EXPECT_EQ(t.CheapestCode(G("己")), nullptr);  // place 11: never offered
  ASSERT_EQ(t.Candidates("ee").size(), 11u);
  EXPECT_EQ(t.Candidates("ee")[10], G("己"));
  EXPECT_EQ(t.LongestItemChars(), 4u);
}

TEST(Ideal, TakesTheCheapestSegmentationNotTheLongestWordFirst) {
  const CandidateTable t = test::SmallTable();
  // Longest first would type 甲乙 (abcd2, 5) and 丙 (c_, 2): 7 keys. 甲 a_ and 乙丙 bc_: 5.
  const PracticeText text(t, G("甲乙丙"));
  EXPECT_EQ(Lines(t, text), (std::vector<std::string>{"甲 a_", "乙丙 bc_"}));
  EXPECT_EQ(Ideal(t, text).TotalKeys(), 5u);
  // The four-character word is abcd_ (5) where its parts take at least 甲 乙 乙丙 (7).
  const PracticeText word(t, G("甲乙乙丙"));
  EXPECT_EQ(Lines(t, word), (std::vector<std::string>{"甲乙乙丙 abcd_"}));
}

TEST(Ideal, CountsOneKeyCharactersAndDropsWhitespaceAndUncodedOnes) {
  const CandidateTable t = test::SmallTable();
  // 丁 dddd (4), "，" one key, "A" and "7" one each, 戊 ee0 (3), "。" one; blanks, a line break,
  // the ideographic space and the no-break space are dropped; 己 (place 11) and 龘 (not in the
  // table) are uncoded, and so is a character GB18030 cannot hold.
  const PracticeText text(t, TypingBytesFromUtf8("丁， A\n7\u3000戊\u00A0己龘\uE82B。"));
  EXPECT_EQ(Lines(t, text),
            (std::vector<std::string>{"丁 dddd", "， ,", "A A", "7 7", "戊 ee0", "。 ."}));
  const Ideal ideal(t, text);
  EXPECT_EQ(ideal.TotalKeys(), 4u + 1 + 1 + 1 + 3 + 1);
  EXPECT_EQ(text.Size(), 6u);
  EXPECT_DOUBLE_EQ(ideal.CodeLength(), 11.0 / 6.0);
  EXPECT_EQ(text.Uncoded(), 3u);
  EXPECT_EQ(text.UncodedExamples().size(), 3u);
}

TEST(Ideal, TheCheapestWayOnIsKnownFromAnyPlace) {
  const CandidateTable t = test::SmallTable();
  // From 乙 on, a learner who typed 甲 as part of something else still has 乙丙 at bc_.
  const PracticeText text(t, G("丙甲乙丙"));
  const Ideal ideal(t, text);
  EXPECT_EQ(ideal.TotalKeys(), 2u + 2 + 3);
  EXPECT_EQ(ideal.KeysFrom(2), 3u);
  const IdealItem item = ideal.ItemAt(2);
  EXPECT_EQ(item.end, 4u);
  EXPECT_EQ(item.code, "bc");
  EXPECT_EQ(ideal.KeysFrom(4), 0u);
}

TEST(Ideal, AnEmptyOrUncodedTextHasNoKeysAndNoCodeLength) {
  const CandidateTable t = test::SmallTable();
  for (const char* raw : {"", " \n\t", "龘龘"}) {
    const PracticeText text(t, G(raw));
    EXPECT_TRUE(text.Empty()) << raw;
    EXPECT_EQ(Ideal(t, text).TotalKeys(), 0u) << raw;
    EXPECT_EQ(Ideal(t, text).CodeLength(), 0.0) << raw;
  }
}

TEST(TextDecoding, FilesAreUtf8OrGb18030OrRefused) {
  EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF\xE9\x83\x91"), G("郑"));  // UTF-8 with its mark
  EXPECT_EQ(DecodeTextFile(G("郑码，学习")), G("郑码，学习"));     // GB18030
  EXPECT_EQ(DecodeTextFile("\x81"), std::nullopt);                 // a lone lead byte
  EXPECT_EQ(DecodeTextFile("ab\xFF\xFF"), std::nullopt);
  EXPECT_EQ(DecodeTextFile(""), std::string());
}

}  // namespace
}  // namespace zm::typing
