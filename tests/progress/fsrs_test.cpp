// The memory model against what its published description fixes: the 90 % point of the
// forgetting curve, the first stabilities being the default weights, the grade's order, and
// the grades an answer earns by its time.

#include "progress/fsrs.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

namespace zm::progress::fsrs {
namespace {

TEST(Fsrs, TheCurveFallsToNinetyPercentAfterAsManyDaysAsTheStability) {
  const std::vector<std::pair<double, std::int32_t>> cases = {{0.5, 1}, {3.7145, 4}, {40, 40}};
  for (const auto& [s, days] : cases) {
    EXPECT_NEAR(Retrievability(s, s), 0.9, 1e-12) << s;
    EXPECT_DOUBLE_EQ(Retrievability(0, s), 1.0);
    EXPECT_EQ(IntervalDays(s), days) << s;
  }
  EXPECT_LT(Retrievability(30, 10), Retrievability(10, 10));
  EXPECT_GT(IntervalDays(10, 0.8), IntervalDays(10, 0.95));
}

TEST(Fsrs, AFirstReviewTakesTheDefaultWeightsOfItsGrade) {
  const std::vector<std::tuple<Grade, double, double>> cases = {
      // grade, stability w0..w3, difficulty w4 - (G - 3) * w5
      {Grade::Again, 0.4872, 5.1618 + 2 * 1.2298},
      {Grade::Hard, 1.4003, 5.1618 + 1.2298},
      {Grade::Good, 3.7145, 5.1618},
      {Grade::Easy, 13.8206, 5.1618 - 1.2298},
  };
  for (const auto& [grade, stability, difficulty] : cases) {
    const MemoryState state = FirstReview(grade);
    EXPECT_DOUBLE_EQ(state.stability, stability);
    EXPECT_DOUBLE_EQ(state.difficulty, difficulty);
  }
}

TEST(Fsrs, AReviewGrowsStabilityByItsGradeAndForgettingShrinksIt) {
  const MemoryState start = FirstReview(Grade::Good);
  const double days = 4;
  const MemoryState again = NextReview(start, days, Grade::Again);
  const MemoryState hard = NextReview(start, days, Grade::Hard);
  const MemoryState good = NextReview(start, days, Grade::Good);
  const MemoryState easy = NextReview(start, days, Grade::Easy);
  EXPECT_LT(again.stability, start.stability);
  EXPECT_GT(hard.stability, start.stability);
  EXPECT_LT(hard.stability, good.stability);
  EXPECT_LT(good.stability, easy.stability);
  EXPECT_GT(again.difficulty, good.difficulty);
  EXPECT_LT(easy.difficulty, good.difficulty);
  // A Good review after the stability's own days (R = 0.9): S * (1 + e^w8 * (11 - D) * S^-w9 *
  // (e^(w10 * 0.1) - 1)) = 3.7145 * (1 + 5.19346 * 5.8382 * 0.835785 * 0.110278), by hand.
  const MemoryState onTime = NextReview(start, start.stability, Grade::Good);
  EXPECT_NEAR(onTime.stability, 14.095, 0.001);
  // Difficulty stays within 1 .. 10 however often the learner fails.
  MemoryState worst = start;
  for (int i = 0; i < 50; ++i) worst = NextReview(worst, 1, Grade::Again);
  EXPECT_LE(worst.difficulty, 10.0);
  EXPECT_GE(worst.stability, 0.1);
}

TEST(Fsrs, AnAnswerIsGradedByRightnessHintAndTimePerCodeLetter) {
  // Four letters: Easy within 3.4 s, Good within 5.4 s.
  const std::vector<std::tuple<bool, bool, std::int64_t, std::size_t, Grade>> cases = {
      {false, false, 500, 4, Grade::Again}, {true, true, 500, 4, Grade::Again},
      {true, false, 3400, 4, Grade::Easy},  {true, false, 3401, 4, Grade::Good},
      {true, false, 5400, 4, Grade::Good},  {true, false, 5401, 4, Grade::Hard},
      {true, false, 2350, 1, Grade::Easy},  {true, false, 2351, 1, Grade::Good},
  };
  for (const auto& [right, hinted, ms, letters, grade] : cases)
    EXPECT_EQ(GradeOf(right, hinted, ms, letters), grade) << ms << " ms, " << letters;
}

}  // namespace
}  // namespace zm::progress::fsrs
