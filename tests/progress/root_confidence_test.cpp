// The weakest roots on a fixed store: each answer of a character or word counts for the roots
// of its characters, slow and wrong answers weigh a root down, and the learner's times set the
// scale.

#include "progress/root_confidence.h"

#include <gtest/gtest.h>

#include <tuple>

#include "common/cp936_text.h"
#include "progress/pass_items.h"
#include "progress/progress_store.h"
#include "progress/store_settings.h"
#include "tests/support/test_support.h"

namespace zm::progress {
namespace {

// A decomposition table of a few lines; 亻 is a root with no line of its own, and 面's line is a
// note, as zmdata writes it for a character whose code no split explains.
DecompTable SmallTable() {
  DecompTable table;
  table.LoadFromText(
      Utf8ToCp936("好\t女子\tzm ya\n"
                  "妈\t女马\tzm x\n"
                  "字\t宀子\twd ya\n"
                  "口\t口\tj\n"
                  "你\t亻尔\tnr yz\n"
                  "面\t例外字，编码单独记\t\n"));
  return table;
}

class RootConfidenceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(store.Open(dir.path() / "p.sqlite3"), ""); }
  void Answer(const std::string& item, bool right, std::int64_t ms, bool hinted = false) {
    store.Record(progress::Answer{"2024-05-01T09:00:00.000", "u", item, "ab", "ab", right, hinted,
                                  ms, kSourceTraining});
  }
  std::vector<RootConfidence> Weakest() {
    EXPECT_TRUE(store.Save());
    return WeakRoots(*store.Db(), roots, ReadConfidenceTimes(*store.Db()));
  }
  const RootConfidence* Find(const std::vector<RootConfidence>& all, const std::string& root) {
    for (const RootConfidence& r : all)
      if (r.root == root) return &r;
    return nullptr;
  }

  zm::test::TempDir dir;
  ProgressStore store;
  DecompTable table = SmallTable();
  CharacterRoots roots{table};
};

TEST(AnswerScore, MapsTheTimePerCharacterBetweenTargetAndSlowAndGivesErrorsNothing) {
  const ConfidenceTimes times{800, 3000};
  const std::vector<std::tuple<RecentAnswer, std::size_t, double>> cases = {
      {{500, true}, 1, 1.0},  {{800, true}, 1, 1.0},  {{1900, true}, 1, 0.5},
      {{3000, true}, 1, 0.0}, {{9000, true}, 1, 0.0}, {{3800, true}, 2, 0.5},
      {{500, false}, 1, 0.0}, {{1900, true}, 0, 0.5},
  };
  for (const auto& [answer, characters, score] : cases)
    EXPECT_DOUBLE_EQ(AnswerScore(answer, characters, times), score)
        << answer.ms << " ms over " << characters;
}

TEST(CharacterRoots, PairEachRootWithItsCodeAndKnowRootsWithoutALine) {
  const DecompTable table = SmallTable();
  const CharacterRoots roots(table);
  const std::vector<RootOfCharacter>& hao = roots.Of("好");
  ASSERT_EQ(hao.size(), 2u);
  EXPECT_EQ(hao[0].root, "女");
  EXPECT_EQ(hao[0].code, "zm");
  EXPECT_EQ(hao[1].root, "子");
  EXPECT_EQ(hao[1].code, "ya");
  ASSERT_EQ(roots.Of("亻").size(), 1u) << "a root drilled on its own is its own root";
  EXPECT_EQ(roots.Of("亻")[0].code, "nr");
  EXPECT_TRUE(roots.Of("车").empty());
  EXPECT_TRUE(roots.Of("好字").empty()) << "a word goes through its characters";
  EXPECT_TRUE(roots.Of("面").empty()) << "a note names no roots";
  EXPECT_TRUE(roots.Of("例").empty()) << "nor is a character of the note a root";
}

TEST_F(RootConfidenceTest, TheRootOfTheSlowCharactersComesFirst) {
  // 子 is in 好 and 字, both slow; 女 in 好 (slow) and 妈 (fast); 宀 only in 字.
  for (int i = 0; i < 5; ++i) {
    Answer("好", true, 2800);
    Answer("字", true, 2600);
    Answer("妈", true, 700);
    Answer("口", true, 600);
  }
  const std::vector<RootConfidence> weakest = Weakest();
  ASSERT_GE(weakest.size(), 5u);
  EXPECT_EQ(weakest[0].root, "子");
  EXPECT_EQ(weakest[0].code, "ya");
  EXPECT_EQ(weakest[0].answers, 10);
  ASSERT_EQ(weakest[0].characters.size(), 2u);
  EXPECT_EQ(weakest[0].characters[0].character, "好") << "slowest first";
  EXPECT_EQ(weakest[0].characters[0].meanMs, 2800);
  EXPECT_DOUBLE_EQ(Find(weakest, "口")->confidence, 1.0);
  EXPECT_DOUBLE_EQ(Find(weakest, "马")->confidence, 1.0);
  // 女: half its answers slow (0.09), half fast (1.0).
  EXPECT_NEAR(Find(weakest, "女")->confidence, (1.0 + 200.0 / 2200) / 2, 1e-9);
}

TEST_F(RootConfidenceTest, WordsCountForTheRootsOfTheirCharactersAndErrorsWeighDown) {
  Answer("你好", true, 1600);  // 800 ms a character: full marks for 亻 尔 女 子
  Answer("口", false, 500);
  Answer("口", true, 500, true);  // hinted
  Answer("口", true, 500);
  const std::vector<RootConfidence> weakest = Weakest();
  for (const char* root : {"亻", "尔", "女", "子"}) {
    ASSERT_NE(Find(weakest, root), nullptr) << root;
    EXPECT_DOUBLE_EQ(Find(weakest, root)->confidence, 1.0) << root;
  }
  EXPECT_EQ(weakest[0].root, "口");
  EXPECT_NEAR(weakest[0].confidence, 1.0 / 3, 1e-9);
  EXPECT_EQ(weakest[0].characters[0].meanMs, 500) << "only clean answers are timed";
}

TEST_F(RootConfidenceTest, TheTrendComparesTheNewerAnswersWithTheOlder) {
  for (int i = 0; i < 4; ++i) Answer("妈", true, 3000);
  for (int i = 0; i < 4; ++i) Answer("妈", true, 800);
  for (int i = 0; i < 4; ++i) Answer("字", true, 800);
  for (int i = 0; i < 4; ++i) Answer("字", false, 800);
  const std::vector<RootConfidence> weakest = Weakest();
  EXPECT_DOUBLE_EQ(Find(weakest, "马")->trend, 1.0);
  EXPECT_DOUBLE_EQ(Find(weakest, "宀")->trend, -1.0);
  EXPECT_DOUBLE_EQ(Find(weakest, "宀")->confidence, 0.5);
}

TEST_F(RootConfidenceTest, TheLearnersTimesSetTheScale) {
  Answer("妈", true, 1500);
  EXPECT_NEAR(Weakest()[0].confidence, 1500.0 / 2200, 1e-9);
  WriteConfidenceTimes(*store.Db(), {1500, 2000});
  EXPECT_DOUBLE_EQ(Weakest()[0].confidence, 1.0);
  WriteConfidenceTimes(*store.Db(), {500, 1500});
  EXPECT_DOUBLE_EQ(Weakest()[0].confidence, 0.0);
  // A target that is not faster than the slow time is no scale: the defaults hold.
  WriteConfidenceTimes(*store.Db(), {2000, 2000});
  EXPECT_EQ(ReadConfidenceTimes(*store.Db()).targetMs, ConfidenceTimes{}.targetMs);
}

TEST_F(RootConfidenceTest, WeakTrainingTakesTheFrequentCharactersOfTheWeakestRoots) {
  for (int i = 0; i < 3; ++i) {
    Answer("好", true, 2900);
    Answer("你", true, 700);
  }
  const std::vector<RootConfidence> weakest = Weakest();
  // The three weakest are 女 and 子 (both 0.05) and then 亻; 口 holds none of them.
  EXPECT_EQ(CharactersOfWeakestRoots(weakest, {"口", "字", "妈", "字", "你", "好"}, roots),
            (std::vector<std::string>{"字", "妈", "你", "好"}));
  std::vector<std::string> many(100, "好");
  for (int i = 0; i < 100; ++i) many.push_back(i % 2 ? "字" : "妈");
  EXPECT_LE(CharactersOfWeakestRoots(weakest, many, roots).size(), kWeakTrainingSize);
}

}  // namespace
}  // namespace zm::progress
