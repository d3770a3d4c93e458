// The review schedule as the days go by, on a fixed calendar: what a day's answers schedule,
// what is due on later days, and in which order.

#include "progress/review_schedule.h"

#include <gtest/gtest.h>

#include "progress/calendar_days.h"
#include "progress/progress_store.h"
#include "progress/recent_answers.h"
#include "tests/support/test_support.h"

namespace zm::progress {
namespace {

class ReviewScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(store.Open(dir.path() / "p.sqlite3"), ""); }

  void Answer(const std::string& day, const std::string& item, bool right, std::int64_t ms) {
    store.Record(progress::Answer{day + "T09:00:00.000", "unit", item, "ab", right ? "ab" : "xy",
                                  right, false, ms, kSourceTraining});
  }
  std::int64_t Due(const std::string& day) { return DueCount(*store.Db(), day); }

  zm::test::TempDir dir;
  ProgressStore store;
};

TEST(CalendarDays, CountsWholeDaysAcrossMonthsAndLeapYears) {
  EXPECT_EQ(DayNumber("1970-01-01"), 0);
  EXPECT_EQ(*DayNumber("2024-03-01") - *DayNumber("2024-02-28"), 2);
  EXPECT_EQ(*DayNumber("2023-03-01") - *DayNumber("2023-02-28"), 1);
  EXPECT_EQ(DayText(*DayNumber("2024-12-31T23:59:59.999") + 1), "2025-01-01");
  for (const char* bad : {"", "2024-13-01", "2024-02-30", "2024/01/01", "20x4-01-01"})
    EXPECT_FALSE(DayNumber(bad).has_value()) << bad;
}

TEST_F(ReviewScheduleTest, ADaysAnswersFallDueAsTheirGradesSay) {
  // Two letters: Easy within 2.7 s, Good within 4.7 s, Hard after.
  Answer("2024-05-01", "易", true, 1000);  // Easy: 13.82 days, due 05-15
  Answer("2024-05-01", "好", true, 4000);  // Good: 3.71 days, due 05-05
  Answer("2024-05-01", "难", true, 9000);  // Hard: 1.40 days, due 05-02
  Answer("2024-05-01", "错", false, 900);  // Again: 0.49 days, at least a day, due 05-02
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Due("2024-05-01"), 0);
  EXPECT_EQ(Due("2024-05-02"), 2);
  EXPECT_EQ(Due("2024-05-04"), 2);
  EXPECT_EQ(Due("2024-05-05"), 3);
  EXPECT_EQ(Due("2024-05-15"), 4);

  // Most overdue first; the cap cuts the list.
  const std::vector<DueItem> due = DueItems(*store.Db(), "2024-05-06", 10);
  ASSERT_EQ(due.size(), 3u);
  EXPECT_EQ(due[0].dueDay, "2024-05-02");
  EXPECT_EQ(due[0].daysOverdue, 4);
  EXPECT_EQ(due[2].item, "好");
  EXPECT_EQ(due[2].daysOverdue, 1);
  EXPECT_EQ(DueItems(*store.Db(), "2024-05-06", 1).size(), 1u);
}

TEST_F(ReviewScheduleTest, OnlyTheFirstAnswerOfADayIsItsReview) {
  Answer("2024-05-01", "字", false, 900);
  Answer("2024-05-01", "字", true, 500);
  ASSERT_TRUE(store.Save());
  // A later save the same day changes nothing either.
  Answer("2024-05-01", "字", true, 500);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Due("2024-05-02"), 1);
  Statement reps =
      store.Db()->Prepare("SELECT reps, lapses, recent FROM reviews WHERE item = '字'");
  ASSERT_TRUE(reps.Step());
  EXPECT_EQ(reps.Integer(0), 1);
  EXPECT_EQ(reps.Integer(1), 0);
  EXPECT_EQ(reps.Text(2), "x900 500 500") << "every answer joins the recent ones";
}

TEST(RecentAnswers, KeepTheLatestTenAndSkipWhatIsNoTime) {
  std::string recent;
  for (int i = 1; i <= 12; ++i) recent = WithRecentAnswer(recent, {i * 100, i % 4 != 0});
  EXPECT_EQ(recent, "300 x400 500 600 700 x800 900 1000 1100 x1200");
  const std::vector<RecentAnswer> parsed = ParseRecentAnswers("700 x 12a x300 ");
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[1].ms, 300);
  EXPECT_FALSE(parsed[1].clean);
}

TEST_F(ReviewScheduleTest, ReviewsOnLaterDaysMoveTheDueDayOnAndALapseBringsItBack) {
  Answer("2024-05-01", "字", true, 4000);  // Good: due 05-05
  ASSERT_TRUE(store.Save());
  // Good four days on (R = 0.8935): stability 14.81 by hand, due in 15 days.
  Answer("2024-05-05", "字", true, 4000);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Due("2024-05-19"), 0);
  EXPECT_EQ(Due("2024-05-20"), 1);
  // Forgotten on its day: stability 3.12 by hand, due in 3 days.
  Answer("2024-05-20", "字", false, 900);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Due("2024-05-22"), 0);
  EXPECT_EQ(Due("2024-05-23"), 1);
  Statement reps = store.Db()->Prepare("SELECT reps, lapses FROM reviews WHERE item = '字'");
  ASSERT_TRUE(reps.Step());
  EXPECT_EQ(reps.Integer(0), 3);
  EXPECT_EQ(reps.Integer(1), 1);
}

}  // namespace
}  // namespace zm::progress
