// Frequencies from rime-essay's word list: traditional characters count for their simplified
// form, a character counts once per occurrence in a word, and a malformed line is refused.

#include "tools/zmdata/essay_frequency.h"

#include <gtest/gtest.h>

#include "tools/zmdata/debian_table.h"

namespace zm::data {
namespace {

// 說 → 说, 後 → 后, 來 → 来; 乾 lists itself among its simplified forms and stays 乾.
const UnihanStructure kUnihan = UnihanStructure::FromText(
    "U+8AAA\tkSimplifiedVariant\tU+8BF4\nU+5F8C\tkSimplifiedVariant\tU+540E\nU+4F86\tkSimplifiedVariant\tU+6765\n"
    "U+4E7E\tkSimplifiedVariant\tU+4E7E U+5E72\n",
    "");

TEST(EssayFrequency, CountsSimplifiedCharactersAndWordsByWeight) {
  const EssayFrequency f = EssayFrequency::FromText(
      "說\t100\n說說\t7\n说\t0\n後來\t20\n后来\t5\n乾隆\t3\n", kUnihan);
  EXPECT_EQ(f.CharacterFrequency("说"), 100 + 2 * 7);
  EXPECT_EQ(f.CharacterFrequency("說"), 0);
  EXPECT_EQ(f.CharacterFrequency("后"), 25);
  EXPECT_EQ(f.CharacterFrequency("乾"), 3);
  EXPECT_EQ(f.CharacterFrequency("干"), 0);
  EXPECT_EQ(f.WordFrequency("后来"), 25);
  EXPECT_EQ(f.WordFrequency("说说"), 7);
  EXPECT_EQ(f.WordFrequency("没有"), 0);
  EXPECT_EQ(f.RankCharacters({"乾", "后", "无", "说", "来"}), (std::vector<std::string>{"说", "后", "来", "乾", "无"}));
}

TEST(EssayFrequency, RefusesAMalformedLineWithItsNumber) {
  for (const char* text : {"说\t1\n说话\n", "说\t1\n说话\tmany\n", "说\t1\n\t5\n", "说\t1\n说话\t-3\n"}) {
    try {
      EssayFrequency::FromText(text, kUnihan);
      ADD_FAILURE() << text;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zm::data
