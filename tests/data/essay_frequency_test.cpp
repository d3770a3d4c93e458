// Frequencies from rime-essay's word list: traditional words are read as OpenCC simplifies them,
// forms that fall together add their weights, a character counts once per occurrence in a word, a
// malformed line is refused, and the real list ranks the characters and words a learner meets first
// at the top.

#include "tools/zmdata/essay_frequency.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/table_index.h"

namespace zm::data {
namespace {

const SimplifiedChinese& T2s() {
  static const SimplifiedChinese t2s;
  return t2s;
}

TEST(EssayFrequency, ReadsTraditionalWordsAsOpenCCSimplifiesThem) {
  const std::vector<std::string> traditional = {
      "我們", "爲", "喫",   "羣衆", "裡面", "裏面", "乾淨", "乾隆",  // 乾 is 干 but in 乾隆
      "著名", "菸", "說話", "天气"};                                 // 天气 is simplified already
  const std::vector<std::string> simplified = {"我们", "为",   "吃",   "群众", "里面", "里面",
                                               "干净", "乾隆", "著名", "烟",   "说话", "天气"};
  EXPECT_EQ(T2s().ConvertEach(traditional), simplified);
  EXPECT_EQ(T2s().ConvertEach({}), std::vector<std::string>{});
}

TEST(EssayFrequency, AddsTheWeightsOfFormsThatFallTogether) {
  const EssayFrequency f = EssayFrequency::FromText(
      "說\t100\n說說\t7\n说\t0\n後來\t20\n后来\t5\n乾隆\t3\n裡面\t7\n裏面\t5\n爲\t11\n為\t2\n",
      T2s());
  EXPECT_EQ(f.CharacterFrequency("说"), 100 + 2 * 7);
  EXPECT_EQ(f.CharacterFrequency("說"), 0);
  EXPECT_EQ(f.CharacterFrequency("后"), 25);
  EXPECT_EQ(f.CharacterFrequency("乾"), 3);
  EXPECT_EQ(f.CharacterFrequency("干"), 0);
  EXPECT_EQ(f.CharacterFrequency("里"), 12);
  EXPECT_EQ(f.CharacterFrequency("为"), 13);
  EXPECT_EQ(f.WordFrequency("后来"), 25);
  EXPECT_EQ(f.WordFrequency("说说"), 7);
  EXPECT_EQ(f.WordFrequency("里面"), 12);
  EXPECT_EQ(f.WordFrequency("裡面"), 0);
  EXPECT_EQ(f.WordFrequency("没有"), 0);
  EXPECT_EQ(f.RankCharacters({"乾", "后", "无", "说", "来"}),
            (std::vector<std::string>{"说", "后", "来", "乾", "无"}));
  EXPECT_EQ(f.RankWords({"乾隆", "没有", "里面", "后来"}),
            (std::vector<std::string>{"后来", "里面", "乾隆", "没有"}));
}

TEST(EssayFrequency, RefusesAMalformedLineWithItsNumber) {
  for (const char* text :
       {"说\t1\n说话\n", "说\t1\n说话\tmany\n", "说\t1\n\t5\n", "说\t1\n说话\t-3\n"}) {
    try {
      EssayFrequency::FromText(text, T2s());
      ADD_FAILURE() << text;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

// The real list, simplified, against what every learner knows: the characters of everyday speech
// lead, and the simplified forms that the list never writes as such (们 么 这 说 没 为) are
// counted through their traditional forms.
TEST(EssayFrequencyOfDebiansList, RanksEverydayCharactersAndWordsFirst) {
  const TableIndex table(ReadDebianTable(ZM_DEBIAN_TABLE_TEXT));
  const EssayFrequency f = EssayFrequency::Read(ZM_ESSAY, T2s());
  std::vector<std::string> chars;
  for (const std::string& c : table.Characters()) {
    if (Gb2312Level(c) != 0) chars.push_back(c);
  }
  const std::vector<std::string> ranked = f.RankCharacters(chars);
  const auto rank = [&](const std::string& c) {
    return std::find(ranked.begin(), ranked.end(), c) - ranked.begin();
  };
  EXPECT_EQ(ranked.front(), "的");
  for (const char* c : {"我", "你", "他", "是", "不", "们", "么", "这", "说", "没", "个", "为"})
    EXPECT_LT(rank(c), 100) << c;
  for (const char* c : {"她", "吗", "呢", "啊", "吧", "着", "里"}) EXPECT_LT(rank(c), 1742) << c;
  // GB2312 put its 3,755 most used characters into level 1; of the list's top thousand only a
  // few words of chat (嗯) lie outside it.
  EXPECT_LE(std::count_if(ranked.begin(), ranked.begin() + 1000,
                          [](const std::string& c) { return Gb2312Level(c) == 2; }),
            5);

  const std::vector<std::string> words = f.RankWords(table.Words());
  const auto wordRank = [&](const std::string& w) {
    return std::find(words.begin(), words.end(), w) - words.begin();
  };
  for (const char* w : {"我们", "什么", "没有", "这个", "现在", "自己", "可以", "一个"})
    EXPECT_LT(wordRank(w), 20) << w;
}

}  // namespace
}  // namespace zm::data
