// The days practised as the store counts them at each save: answers, accuracy, and the speed of
// the timed right answers, with a word counting its characters.

#include "progress/day_figures.h"

#include <gtest/gtest.h>

#include "progress/progress_store.h"
#include "progress/utf8_characters.h"
#include "tests/support/test_support.h"

namespace zm::progress {
namespace {

TEST(Utf8Characters, SplitsByCharacterWhateverItsLength) {
  const std::vector<std::string_view> characters = Utf8Characters("a郑𠕒\xff码");
  ASSERT_EQ(characters.size(), 5u);
  EXPECT_EQ(characters[1], "郑");
  EXPECT_EQ(characters[2], "𠕒");
  EXPECT_EQ(characters[3], "\xff");
  EXPECT_EQ(Utf8Characters("\xe9\x83").size(), 1u) << "a cut character is one";
}

TEST(DayFigures, CountEachDayAcrossSavesAndTimeOnlyTheRightAnswersBelowTheLimit) {
  zm::test::TempDir dir;
  ProgressStore store;
  ASSERT_EQ(store.Open(dir.path() / "p.sqlite3"), "");
  auto answer = [&](const char* at, const char* item, bool right, std::int64_t ms) {
    store.Record(Answer{at, "u", item, "ab", "ab", right, false, ms, kSourceTraining});
  };
  answer("2024-05-01T09:00:00.000", "郑码", true, 1500);  // two characters
  answer("2024-05-01T09:00:02.000", "口", true, 500);
  answer("2024-05-01T09:00:03.000", "口", false, 300);  // wrong: not timed
  ASSERT_TRUE(store.Save());
  answer("2024-05-01T23:59:59.999", "学", true, 20000);  // too slow to time
  answer("2024-05-03T08:00:00.000", "学", true, 600);
  ASSERT_TRUE(store.Save());

  const std::vector<DayFigures> days = PractisedDays(*store.Db());
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].day, "2024-05-01");
  EXPECT_EQ(days[0].answers, 4);
  EXPECT_EQ(days[0].right, 3);
  EXPECT_EQ(days[0].AccuracyPercent(), 75);
  EXPECT_EQ(days[0].timedCharacters, 3);
  EXPECT_EQ(days[0].timedMs, 2000);
  EXPECT_EQ(days[0].CharactersPerMinute(), 90);
  EXPECT_EQ(days[1].day, "2024-05-03");
  EXPECT_EQ(days[1].CharactersPerMinute(), 100);
}

}  // namespace
}  // namespace zm::progress
