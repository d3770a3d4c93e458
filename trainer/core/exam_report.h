#pragma once
// A finished test pass turned into figures and words: average speed, score, grade, keystroke
// speed and the four-line report that the test history keeps. Pure computation: the caller
// hands in the end of the pass and the texts to quote.

#include <cstdint>
#include <string>
#include <string_view>

namespace zm::trainer {

// What the test pass measured.
struct TestMeasures {
  std::int64_t TestStartMs = 0;  // monotonic clock, when the test text was laid out
  std::int32_t PassLength = 0;
  std::int32_t CharsRight = 0;  // characters answered right in time
  std::int32_t ErrorCount = 0;  // presentations whose first answer was wrong
  // Characters per minute of the best complete window of 20 positions; 0 when the pass had
  // none. The report never shows a best speed below the average.
  std::int32_t BestSpeed = 0;
  std::int32_t KeyCount = 0;  // key releases during the pass
};

struct TestResult {
  std::int32_t ElapsedMs = 0;
  std::int32_t AverageSpeed = 0;    // characters per minute
  std::int32_t TestScore = 0;       // may be negative
  std::string GradeText;            // code page 936
  std::int32_t KeySpeedTenths = 0;  // keystrokes per second × 10
  std::string ReportText;           // code page 936
};

// A piece of the report holds at most this many bytes. Only the unit name can make a piece
// long, so the eleven pieces together stay well inside the report's 999 bytes.
inline constexpr std::size_t MaxReportPieceBytes = 199;

// The speed every figure of the drill and the report is given in, rounded down; ms is above 0.
std::int32_t CharactersPerMinute(std::int32_t chars, std::int64_t ms);

// The grade word (code page 936) of a score.
const std::string& GradeWord(std::int32_t score);

// endMs is the monotonic time at which the pass ended. A pass that took no measurable time
// counts as 1 ms, so no figure divides by zero. unitName and clockText ("yyyy-MM-dd hh:mm:ss")
// are code page 936 and are quoted in the report.
TestResult EvaluateTest(const TestMeasures& measures, std::int64_t endMs, std::int32_t testNumber,
                        std::string_view unitName, std::string_view clockText);

}  // namespace zm::trainer
