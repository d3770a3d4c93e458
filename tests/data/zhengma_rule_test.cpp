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
      {{"zm", "ya"}, "zmya"},           // 好: both roots whole
      {{"f", "ya"}, "fya"},             // 李: a root without 小码 gives one letter
      {{"f", "f"}, "ffvv"},             // 林: two letters are filled up with vv
      {{"jd", "c", "s"}, "jdcs"},       // 国: first root has a 小码
      {{"e", "k", "ed"}, "eked"},       // 草: it has none, so the third gives two
      {{"e", "od", "f"}, "eof"},        // 茶: fewer than four letters stay so
      {{"oi", "k", "a", "d"}, "oiad"},  // 得: four roots, the first's 小码 and the last two
      {{"e", "k", "j", "s"}, "ekjs"},   // 蓝-like: no 小码 first, so the first two 大码
      {{"z", "wd", "n", "a", "nk"}, "zwan"},  // 缩: five roots, the last two
      {{"kia", "gd", "j", "s"}, "kijs"},      // a third letter has no room among four roots
      {{"v", "kia"}, "vkia"},                 // 油: a root's third letter where there is room
      {{"kib", "rz"}, "kibr"},                // 鸭: never more than four letters
      {{"kia", "gd", "j"}, "kigj"},           // three roots: the first gives two letters at most
      {{"d", "s", "kia"}, "dski"},            // and the last, after a one-letter first, two
  };
  for (const Case& c : cases) EXPECT_EQ(CodeFromRootCodes(c.roots), c.code) << c.code;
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
