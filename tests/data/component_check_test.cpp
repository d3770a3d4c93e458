// Reading CHISE's descriptions of how characters are built, which the check of components split
// two ways takes as its independent witness.

#include <gtest/gtest.h>

#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/ideographic_structures.h"

namespace zm::data {
namespace {

TEST(IdeographicStructureTest, ReadsTheDescriptionAndItsParts) {
  struct Case {
    const char* value;
    const char* op;
    std::vector<std::string> parts;  // "" for a part CHISE knows no character for
  };
  const Case cases[] = {
      {"(?⿱ ?壴 ?口)", "⿱", {"壴", "口"}},
      {"(?⿳ ?亠 ?口 ?子)", "⿳", {"亠", "口", "子"}},
      {"(?⿰ ?亻 ?𠂇)", "⿰", {"亻", "𠂇"}},
      // A part described by a structure of its own, quotes and parentheses in it.
      {"(?⿰ ?亻 ((ideographic-structure ((name . \"IDEOGRAPHIC DESCRIPTION CHARACTER ABOVE TO "
       "BELOW (A)\") (=ucs . 12273)) ((=big5-cdp . 34939)) ((=ucs . 33390)))))",
       "⿰",
       {"亻", ""}},
      // A character Unicode lacks, in the six-byte form CHISE writes its own characters in.
      {"(?⿱ ?\xfd\xa2\x80\x88\xab\xbc ?斗)", "⿱", {"", "斗"}},
  };
  for (const Case& c : cases) {
    const std::optional<IdeographicStructure> s = ParseIdeographicStructure(c.value);
    ASSERT_TRUE(s) << c.value;
    EXPECT_EQ(s->op, c.op) << c.value;
    EXPECT_EQ(s->parts, c.parts) << c.value;
  }
  for (const char* odd : {"", "(?⿰ ?亻", "((:cdp-combinator 4) ?⺿ ?尸)", "(?亻 ?出)", "(?⿰ ?亻)",
                          "(?⿰ ?亻 (unclosed)"}) {
    EXPECT_FALSE(ParseIdeographicStructure(odd)) << odd;
  }
}

TEST(IdeographicStructureTest, FindsByCharacterAndSkipsWhatItCannotRead) {
  const IdeographicStructures s = IdeographicStructures::FromText(
      "喜\t(?⿱ ?壴 ?口)\n偶\t(?⿰ ?亻 ?禺)\n𦯴\t((:cdp-combinator 4) ?⺿ ?尸 ?力 ?人)\n");
  EXPECT_EQ(s.size(), 2u);
  ASSERT_TRUE(s.Find("偶"));
  EXPECT_EQ(s.Find("偶")->parts, (std::vector<std::string>{"亻", "禺"}));
  EXPECT_FALSE(s.Find("𦯴"));
}

TEST(IdeographicStructureTest, ReadsDebiansChiseDatabase) {
  const IdeographicStructures s = IdeographicStructures::Read(ZM_CHISE_LOCATION);
  EXPECT_GT(s.size(), 3000u);
  ASSERT_TRUE(s.Find("包"));
  EXPECT_EQ(s.Find("包")->op, "⿻");
  EXPECT_EQ(s.Find("包")->parts, (std::vector<std::string>{"勹", "巳"}));
  EXPECT_THROW(IdeographicStructures::Read("/nonexistent"), DataError);
}

}  // namespace
}  // namespace zm::data
