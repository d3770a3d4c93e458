#include "typing/core/typing_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/typing/typing_fixture.h"

namespace zm::typing {
namespace {

using test::G;

struct TimedKey {
  std::int64_t ms;
  char key;
};

void Type(TypingRun& run, const std::vector<TimedKey>& keys) {
  for (const TimedKey& k : keys) run.Press(k.key, k.ms);
}

TEST(TypingRun, FiguresMatchAHandCountOfAShortRun) {
  const CandidateTable table = test::SmallTable();
  HintFading fading;
  // The ideal: 甲 a_ (2), 乙丙 bc_ (3), ， (1), 丁 dddd (4), 丑 ee2 (3): 13 keys, 6 characters.
  TypingRun run(table, PracticeText(table, G("甲乙丙，丁丑")), "短文", fading);
  EXPECT_EQ(run.IdealOf().TotalKeys(), 13u);
  Type(run, {{0, 'a'},
             {200, ' '},  // 甲, right
             {400, 'c'},
             {600, ' '},   // 丙 where 乙 stands: wrong at once
             {800, '\b'},  // 退格 that takes 丙 back: 回改 1
             {1000, 'b'},
             {1200, 'c'},
             {1400, ' '},  // 乙丙 as a word
             {1600, ','},  // ，
             {1800, 'd'},
             {2000, 'd'},
             {2200, 'd'},
             {2400, 'd'},  // 丁 commits by itself
             {2600, 'e'},
             {2800, 'e'},
             {3000, '3'}});  // 寅 in place of 丑: 选重, left wrong
  ASSERT_TRUE(run.Finished());
  EXPECT_TRUE(run.Records()[1].everWrong);
  EXPECT_EQ(run.Marks().MarkAt(5), Mark::Wrong);
  const TypingFigures f = run.Figures(99999);  // the clock stopped at the last character
  // 16 keys over 3 s; 6 characters typed, 5 right.
  EXPECT_EQ(f.ms, 3000);
  EXPECT_DOUBLE_EQ(f.speed, 5 * 60 / 3.0);
  EXPECT_DOUBLE_EQ(f.keysPerSecond, 16 / 3.0);
  EXPECT_DOUBLE_EQ(f.codeLength, 16 / 6.0);
  EXPECT_DOUBLE_EQ(f.idealCodeLength, 13 / 6.0);
  EXPECT_DOUBLE_EQ(f.codeLengthRatio, 16 / 13.0);
  EXPECT_EQ(f.backspaces, 1u);
  EXPECT_EQ(f.retyped, 1u);
  EXPECT_DOUBLE_EQ(f.keyAccuracy, (16 - 1 - 1 * 16 / 6.0) / 16);
  EXPECT_EQ(f.wrong, 1u);
  EXPECT_EQ(f.extraCandidates, 1u);
  EXPECT_DOUBLE_EQ(f.wordRate, 2 / 6.0);
  // Keys after the end are not counted.
  run.Press('a', 3100);
  EXPECT_EQ(run.Counts().keys, 16u);
}

TEST(TypingRun, LiveFiguresRunOnTheClockUntilTheEnd) {
  const CandidateTable table = test::SmallTable();
  HintFading fading;
  TypingRun run(table, PracticeText(table, G("甲乙")), "", fading);
  EXPECT_EQ(run.Figures(5000).ms, 0);  // nothing before the first key
  Type(run, {{1000, 'a'}, {1500, ' '}});
  const TypingFigures f = run.Figures(3000);
  EXPECT_EQ(f.ms, 2000);
  EXPECT_DOUBLE_EQ(f.speed, 30.0);
  EXPECT_FALSE(run.Finished());
}

TEST(TableEngine, KeysBuildEditAndCommitTheCode) {
  const CandidateTable table = test::SmallTable();
  TableEngine e(table);
  struct Case {
    std::vector<char> keys;
    std::string expected;  // what the text wants next (UTF-8)
    std::string committed;
    std::string code;
  };
  for (const Case& c : std::vector<Case>{
           {{'a', 'b', '\b', ' '}, "甲", "甲", ""},  // Backspace edits the code
           {{'a', '\x1B'}, "甲", "", ""},            // Esc clears it
           {{'e', 'e', '0'}, "戊", "戊", ""},        // 0 takes place 10
           {{'e', 'e', '9', '\b'}, "", "申", ""},    // 9 takes place 9; then the code is empty
           {{'a', 'b', '5'}, "", "", "ab"},          // no fifth candidate: nothing happens
           {{'d', 'd', 'd', 'd'}, "丁", "丁", ""},   // alone under a full code: at once
           {{'a', 'b', 'c', 'd', 'a'}, "", "甲乙乙丙", "a"},  // a fifth letter takes the first
           {{'a', ','}, "", "甲，", ""},                      // a sign after a code takes the first
           {{'"'}, "”", "”", ""},                             // " gives the quote the text wants
           {{'"'}, "甲", "“", ""},
           {{'A'}, "a", "a", ""},  // Shift and a letter: the letter as written
           {{'7'}, "7", "7", ""},
           {{'q', ' '}, "", "", ""},  // a code without candidates just goes
       }) {
    e.Clear();
    std::string committed;
    for (const char k : c.keys) committed += e.Press(k, G(c.expected)).text;
    EXPECT_EQ(Cp936ToUtf8(committed), c.committed) << std::string(c.keys.begin(), c.keys.end());
    EXPECT_EQ(e.Code(), c.code) << std::string(c.keys.begin(), c.keys.end());
  }
  e.Clear();
  EXPECT_TRUE(e.Press('\b', "").eraseCommitted);  // an empty code: the committed text is next
  e.Press('e', "");
  e.Press('e', "");
  EXPECT_EQ(e.Candidates().size(), 10u);  // the eleventh is never offered
}

TEST(Hints, FollowTheCheapestWayFromWhereTheLearnerIsAndFade) {
  const CandidateTable table = test::SmallTable();
  HintFading fading;
  {
    TypingRun run(table, PracticeText(table, G("甲乙丙")), "", fading);
    std::vector<Hint> h = run.Hints(10, HintMode::On);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].code, "a");
    EXPECT_EQ(h[1].code, "bc");
    EXPECT_EQ(h[1].selection, ' ');
    // Leaving the ideal: 甲乙 as a word (abcd2) lands inside 乙丙; the hint is 丙 alone now.
    Type(run, {{0, 'a'}, {100, 'b'}, {200, 'c'}, {300, 'd'}, {400, '2'}});
    h = run.Hints(10, HintMode::On);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].begin, 2u);
    EXPECT_EQ(h[0].code, "c");
    EXPECT_TRUE(run.Hints(10, HintMode::Off).empty());
  }
  // 甲 typed at its ideal cost and fast three times, once slowly: its hint is withdrawn.
  for (const std::int64_t ms : {300, 300, 5000, 300}) {
    TypingRun run(table, PracticeText(table, G("甲乙丙")), "", fading);
    Type(run, {{0, 'a'}, {ms, ' '}});
  }
  EXPECT_EQ(fading.TimesOf(G("甲")), 3);
  TypingRun run(table, PracticeText(table, G("甲乙丙")), "", fading);
  const std::vector<Hint> h = run.Hints(10, HintMode::Fading);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].code, "bc");
  EXPECT_EQ(run.Hints(10, HintMode::On).size(), 2u);
}

}  // namespace
}  // namespace zm::typing
