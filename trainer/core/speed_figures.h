#pragma once
// What the drill measures of the learner's speed: the average of the pass (characters answered
// right in time per minute of answering), the best window of 20 positions, the first answers
// that were wrong, the key releases, and the answering time since training or a test began.
// The unit's totals and records are kept elsewhere; these figures start again with every pass.

#include <cstdint>

#include "trainer/core/exam_report.h"

namespace zm::trainer {

class SpeedFigures {
 public:
  // Positions per speed window.
  static constexpr std::int32_t WindowPositions = 20;

  // Training or a test begins: the best speed and the key count start from zero.
  void StartRun();
  // A pass is laid out: its average and its errors start from zero.
  void StartPass();
  // The time shown as this time's starts from zero.
  void StartThisTime() { thisTimeMs_ = 0; }

  // A right answer that came in time, worth `chars` characters.
  void CountTimedAnswer(std::int32_t ms, std::int32_t chars);
  // After every right answer, timed or not: at every 20th position the window closes, and the
  // fastest one gives the best speed. Position 0 closes the window that the run opened with a
  // huge time, so the first real one is positions 1 to 20.
  void CloseWindowAt(std::int32_t passPos);
  void CountError() { ++errorCount_; }
  void CountKey() { ++keyCount_; }

  // Characters per minute of the pass so far; 0 before any measurable time.
  std::int32_t AverageSpeed() const;
  std::int32_t BestSpeed() const { return bestSpeed_; }
  std::int32_t ErrorCount() const { return errorCount_; }
  std::int32_t KeyCount() const { return keyCount_; }
  std::int32_t ThisTimeMs() const { return thisTimeMs_; }
  // The figures a test report is made of.
  TestMeasures Measures(std::int64_t testStartMs, std::int32_t passLength) const;

 private:
  std::int32_t thisTimeMs_ = 0;
  std::int32_t charsRight_ = 0;
  std::int32_t passMs_ = 0;
  std::int32_t windowChars_ = 0;
  std::int32_t windowMs_ = 1000000;
  std::int32_t bestSpeed_ = 0;
  std::int32_t errorCount_ = 0;
  std::int32_t keyCount_ = 0;
};

}  // namespace zm::trainer
