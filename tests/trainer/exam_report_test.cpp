// Scoring, grading and the four-line report of a test pass.

#include "trainer/core/exam_report.h"

#include <gtest/gtest.h>

#include "common/cp936_text.h"
#include "tests/support/test_support.h"

namespace zm::trainer {
namespace {

using zm::test::G;

// Feeds EvaluateTest fixed counts and times, then compares the figures, the grade word and the
// report text it returns. Measures builds the counts, and the finishing time passed to
// EvaluateTest less TestStartMs is the time used. Text goes in and comes back as CP936, where the
// width of a report field is counted in bytes, so results are turned into UTF-8 before they meet
// the literals here. The length checks at the end work on the CP936 bytes themselves.
std::string U(std::string_view cp936) { return Cp936ToUtf8(cp936); }

TestMeasures Measures(std::int32_t charsRight, std::int32_t errors, std::int32_t keys) {
  TestMeasures m;
  // With a finishing time of 1'060'000 the pass lasts 60 s, so the characters right are also the
  // characters a minute.
  m.TestStartMs = 1'000'000;
  m.PassLength = 60;
  m.CharsRight = charsRight;
  m.ErrorCount = errors;
  m.BestSpeed = 60;
  m.KeyCount = keys;
  return m;
}

TEST(TestReport, GradeWordsChangeAtTheirBounds) {
  // Neighbouring rows hold the last score of one grade and the first of the next, so a bound that
  // moves by one point fails: 34 is still 还可以, 35 is already 不错.
  const std::pair<int, const char*> cases[] = {
      {-30, "比较差"},   {24, "比较差"},    {25, "还可以"}, {34, "还可以"},
      {35, "不错"},      {49, "不错"},      {50, "很不错"}, {79, "很不错"},
      {80, "优良"},      {119, "优良"},     {120, "优秀"},  {159, "优秀"},
      {160, "非常优秀"}, {199, "非常优秀"}, {200, "完美"},  {5000, "完美"},
  };
  for (const auto& [score, word] : cases) EXPECT_EQ(U(GradeWord(score)), word) << score;
}

TEST(TestReport, ReportHasFourLinesOfFixedWidthFields) {
  // 45 characters in 60 s give a speed of 45, and five errors take off five points, which leaves
  // 40. 457 keys in 60 s are 7.616 a second, kept as 76 tenths.
  const TestResult r =
      EvaluateTest(Measures(45, 5, 457), 1'060'000, 12, G("二字词组"), "2024-05-01 10:00:59");
  EXPECT_EQ(r.ElapsedMs, 60000);
  EXPECT_EQ(r.AverageSpeed, 45);
  EXPECT_EQ(r.TestScore, 40);
  EXPECT_EQ(U(r.GradeText), "不错");
  EXPECT_EQ(r.KeySpeedTenths, 76);
  // The unit name takes 8 bytes and is padded with 8 spaces to 16; speeds and score are
  // right-aligned to three places. The seconds of the date are dropped.
  EXPECT_EQ(
      U(r.ReportText),
      "　　学习单元：二字词组        \t平均速度： 45字／分钟      \t测试时间：2024-05-01 10:00\r\n"
      "　　测试编号：12              \t最高速度： 60字／分钟      \t测试成绩： 40分\r\n"
      "　　测试数量：60              \t击键次数：457次　　　      \t评　　价：不错      \r\n"
      "　　测试用时：00:01:00        \t击键速度：7.6 键／秒");
}

TEST(TestReport, FiguresAtTheirEdges) {
  struct Case {
    const char* what;
    std::int32_t charsRight, errors, keys;
    std::int64_t elapsed;
    std::string unit;
    const char* expectedPiece;
  };
  const Case cases[] = {
      {"time used", 45, 0, 100, 95000, "笔画", "测试用时：00:01:35        \t"},
      {"a negative score", 0, 5, 0, 60000, "笔画", "测试成绩： -5分\r\n"},
      {"a speed of four digits", 1000, 0, 0, 60000, "笔画", "平均速度：1000字／分钟      \t"},
      {"a test variant's trailing space counts two", 1, 0, 0, 60000, "一基根字　",
       "学习单元：一基根字　      \t"},
      {"no measurable time counts as 1 ms", 1, 0, 1, 0, "笔画", "击键速度：1000.0键／秒"},
      {"speeds are truncated", 45, 0, 0, 59000, "笔画", "平均速度： 45字／分钟"},
      {"the best speed is never below the average", 100, 0, 0, 60000, "笔画",
       "最高速度：100字／分钟"},
  };
  for (const Case& c : cases) {
    TestMeasures m = Measures(c.charsRight, c.errors, c.keys);
    const TestResult r =
        EvaluateTest(m, m.TestStartMs + c.elapsed, 1, G(c.unit), "2024-05-01 10:00:00");
    // The pieces that include padding and tab also check the field's width: a speed of 1000 widens
    // its field instead of losing a digit.
    EXPECT_NE(U(r.ReportText).find(c.expectedPiece), std::string::npos) << c.what << "\n"
                                                                        << U(r.ReportText);
  }

  const TestResult negative = EvaluateTest(Measures(0, 5, 0), 1'060'000, 1, "x", "");
  EXPECT_EQ(negative.TestScore, -5);
  EXPECT_EQ(U(negative.GradeText), "比较差");
  // Finishing at the start time would divide by zero; counted as 1 ms, two characters give 2 ×
  // 60000 / 1 = 120000.
  const TestResult instant = EvaluateTest(Measures(2, 0, 0), 1'000'000, 1, "x", "");
  EXPECT_EQ(instant.ElapsedMs, 1);
  EXPECT_EQ(instant.AverageSpeed, 120000);
}

TEST(TestReport, AnOverlongUnitNameIsCutBetweenCharacters) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += G("郑");
  const TestResult r = EvaluateTest(Measures(1, 0, 0), 1'060'000, 1, name, "2024-05-01 10:00:00");
  // 14 bytes of label and 200 of name: the piece ends after the last whole character in 199.
  const std::string piece = r.ReportText.substr(0, r.ReportText.find(G("平均速度")));
  // 14 + 92 × 2 = 198, as only half of the 93rd character would fit into byte 199. The next label
  // follows at once, so the padding and the tab are cut off too.
  EXPECT_EQ(piece.size(), 198u);
  EXPECT_EQ(Cp936ToUtf8(piece).find("\xEF\xBF\xBD"), std::string::npos) << "no broken character";

  // One letter first: the 93rd character ends on the 199th byte, which the piece keeps.
  const TestResult atLimit =
      EvaluateTest(Measures(1, 0, 0), 1'060'000, 1, "a" + name, "2024-05-01 10:00:00");
  EXPECT_EQ(atLimit.ReportText.find(G("平均速度")), 199u);
}

}  // namespace
}  // namespace zm::trainer
