#include "tools/zmdata/zhengma_rule.h"

#include <gtest/gtest.h>

#include "tools/zmdata/unit_libraries.h"

namespace zm::data {
namespace {

TEST(ZhengmaRule, FullCodeFromRoots) {
  struct Case {
    std::vector<std::string> roots;
    std::string code;
  };
  const Case cases[] = {
      {{"zm", "ya"}, "zmya"},                 // 好: both roots whole
      {{"f", "ya"}, "fya"},                   // 李: a root without 小码 gives one letter
      {{"f", "f"}, "ffvv"},                   // 林: two letters are filled up with vv
      {{"jd", "c", "s"}, "jdcs"},             // 国: first root has a 小码
      {{"e", "k", "ed"}, "eked"},             // 草: it has none, so the third gives two
      {{"e", "od", "f"}, "eof"},              // 茶: fewer than four letters stay so
      {{"ud", "a", "gd", "y"}, "uagy"},       // 郑: four roots, 大码 only
      {{"x", "gd", "ai", "j", "s"}, "xgas"},  // five roots: first three and the last
      {{"v", "kia"}, "vkia"},                 // 油: a root's third letter where there is room
      {{"kib", "rz"}, "kibr"},                // 鸭: never more than four letters
      {{"kia", "gd", "j"}, "kigj"},           // three roots: the first gives two letters at most
      {{"d", "s", "kia"}, "dski"},            // and the last, after a one-letter first, two
  };
  for (const Case& c : cases) EXPECT_EQ(CodeFromRootCodes(c.roots), c.code) << c.code;
}

// Four roots or more are also read with the last two roots: the table codes 稳 mfxw, not mrxw.
TEST(ZhengmaRule, FourRootsOrMoreAlsoReadWithTheLastTwo) {
  struct Case {
    std::vector<std::string> roots;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {{"mf", "r", "xb", "wz"}, {"mrxw", "mfxw"}},  // 稳 禾⺈彐心: a 小码 first gives two letters
      {{"uo", "a", "ld", "od"}, {"ualo", "uolo"}},      // 炳 火一冂人
      {{"z", "wd", "n", "a", "nk"}, {"zwnn", "zwan"}},  // 缩 纟宀亻一白: five roots, the last two
      {{"u", "j", "j", "bd", "z"}, {"ujjz", "ujbz"}},  // 愕 忄口口二乚
      {{"e", "k", "j", "s"}, {"ekjs"}},  // four roots after a one-letter first: one reading
      {{"jd", "c", "s"}, {"jdcs"}},      // 国: three roots have one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodesFromRootCodes(c.roots), c.codes) << c.codes.front();
    EXPECT_EQ(SecondCodeFromRootCodes(c.roots), c.codes.size() > 1 ? c.codes[1] : "")
        << c.codes.front();
  }
}

TEST(ZhengmaRule, SingleRootCharacterIsItsCodeFilledWithA) {
  EXPECT_TRUE(IsSingleRootCode("f", "fa"));
  EXPECT_TRUE(IsSingleRootCode("n", "naaa"));
  EXPECT_TRUE(IsSingleRootCode("od", "od"));
  EXPECT_FALSE(IsSingleRootCode("f", "fb"));
  EXPECT_FALSE(IsSingleRootCode("od", "o"));
  EXPECT_FALSE(IsSingleRootCode("yy", "yyb"));
}

TEST(ZhengmaRule, WordCodeFromBuildingCodes) {
  EXPECT_EQ(WordCodeFromBuildingCodes({"ug", "gx"}), "uggx");
  EXPECT_EQ(WordCodeFromBuildingCodes({"ab", "cd", "ef"}), "acde");
  EXPECT_EQ(WordCodeFromBuildingCodes({"ab", "cd", "ef", "gh", "ij"}), "aceg");
  EXPECT_EQ(WordCodeFromBuildingCodes({"ug", ""}), "");
  EXPECT_EQ(WordCodeFromBuildingCodes({"ug"}), "");
}

}  // namespace
}  // namespace zm::data
