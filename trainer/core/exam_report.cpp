#include "trainer/core/exam_report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "common/cp936_text.h"
#include "trainer/core/time_text.h"

namespace zm::trainer {
namespace {

struct ReportTexts {
  ReportTexts()
      : unit(Utf8ToCp936("　　学习单元：")),
        averageSpeed(Utf8ToCp936("平均速度：")),
        perMinute(Utf8ToCp936("字／分钟")),
        testTime(Utf8ToCp936("测试时间：")),
        testNumber(Utf8ToCp936("　　测试编号：")),
        bestSpeed(Utf8ToCp936("最高速度：")),
        score(Utf8ToCp936("测试成绩：")),
        points(Utf8ToCp936("分")),
        passLength(Utf8ToCp936("　　测试数量：")),
        keyCount(Utf8ToCp936("击键次数：")),
        keyTimes(Utf8ToCp936("次　　　")),
        grade(Utf8ToCp936("评　　价：")),
        elapsed(Utf8ToCp936("　　测试用时：")),
        keySpeed(Utf8ToCp936("击键速度：")),
        perSecond(Utf8ToCp936("键／秒")) {}

  std::string unit, averageSpeed, perMinute, testTime, testNumber, bestSpeed, score, points,
      passLength, keyCount, keyTimes, grade, elapsed, keySpeed, perSecond;
};

const ReportTexts& Labels() {
  static const ReportTexts texts;
  return texts;
}

// The grade words with the score each one starts from, best last.
struct Grade {
  std::int32_t from;
  std::string word;
};

const std::array<Grade, 8>& Grades() {
  static const std::array<Grade, 8> grades{{
      {std::numeric_limits<std::int32_t>::min(), Utf8ToCp936("比较差")},
      {25, Utf8ToCp936("还可以")},
      {35, Utf8ToCp936("不错")},
      {50, Utf8ToCp936("很不错")},
      {80, Utf8ToCp936("优良")},
      {120, Utf8ToCp936("优秀")},
      {160, Utf8ToCp936("非常优秀")},
      {200, Utf8ToCp936("完美")},
  }};
  return grades;
}

// Shortens a text to at most maxBytes without splitting a double-byte character.
void CutToWholeCharacters(std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return;
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t next = pos + Cp936CharLength(text, pos);
    if (next > maxBytes) break;
    end = pos = next;
  }
  text.resize(end);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end += Cp936CharLength(text, end);
  return text.substr(0, end);
}

// Fields are measured in bytes: a Chinese character or a full-width sign fills two places.
std::string LeftAligned(std::string_view text, std::size_t width) {
  std::string field(text);
  if (field.size() < width) field.append(width - field.size(), ' ');
  return field;
}

template <typename... Args>
std::string Formatted(const char* format, Args... args) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

const std::string kSixSpaces(6, ' ');

}  // namespace

const std::string& GradeWord(std::int32_t score) {
  const auto& grades = Grades();
  const auto above = std::find_if(grades.begin(), grades.end(),
                                  [score](const Grade& g) { return score < g.from; });
  return std::prev(above)->word;
}

std::int32_t CharactersPerMinute(std::int32_t chars, std::int64_t ms) {
  return static_cast<std::int32_t>(std::int64_t{chars} * 60000 / ms);
}

TestResult EvaluateTest(const TestMeasures& measures, std::int64_t endMs, std::int32_t testNumber,
                        std::string_view unitName, std::string_view clockText) {
  TestResult result;
  const std::int64_t elapsed = std::clamp<std::int64_t>(endMs - measures.TestStartMs, 1,
                                                        std::numeric_limits<std::int32_t>::max());
  result.ElapsedMs = static_cast<std::int32_t>(elapsed);
  result.AverageSpeed = CharactersPerMinute(measures.CharsRight, elapsed);
  result.TestScore = result.AverageSpeed - measures.ErrorCount;
  result.GradeText = GradeWord(result.TestScore);
  result.KeySpeedTenths =
      static_cast<std::int32_t>(std::int64_t{measures.KeyCount} * 10000 / elapsed);

  const ReportTexts& l = Labels();
  const std::string pieces[] = {
      l.unit + LeftAligned(unitName, 16) + "\t",
      l.averageSpeed + Formatted("%3d", result.AverageSpeed) + l.perMinute + kSixSpaces + "\t",
      l.testTime + LeftAligned(FirstCharacters(clockText, 16), 10) + "\r\n",
      l.testNumber + Formatted("%-16d", testNumber) + "\t",
      l.bestSpeed + Formatted("%3d", std::max(measures.BestSpeed, result.AverageSpeed)) +
          l.perMinute + kSixSpaces + "\t",
      l.score + Formatted("%3d", result.TestScore) + l.points + "\r\n",
      l.passLength + Formatted("%-16d", measures.PassLength) + "\t",
      l.keyCount + Formatted("%3d", measures.KeyCount) + l.keyTimes + kSixSpaces + "\t",
      l.grade + LeftAligned(result.GradeText, 10) + "\r\n",
      l.elapsed + LeftAligned(ClockText(result.ElapsedMs), 16) + "\t",
      l.keySpeed + Formatted("%-4.1f", result.KeySpeedTenths * 0.1) + l.perSecond,
  };
  for (std::string piece : pieces) {
    CutToWholeCharacters(piece, MaxReportPieceBytes);
    result.ReportText += piece;
  }
  return result;
}

}  // namespace zm::trainer
