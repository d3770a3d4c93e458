#include "trainer/core/speed_figures.h"

#include <algorithm>

namespace zm::trainer {

void SpeedFigures::StartRun() {
  windowMs_ = 1000000;
  windowChars_ = 0;
  bestSpeed_ = 0;
  keyCount_ = 0;
}

void SpeedFigures::StartPass() {
  charsRight_ = 0;
  passMs_ = 0;
  errorCount_ = 0;
}

void SpeedFigures::CountTimedAnswer(std::int32_t ms, std::int32_t chars) {
  thisTimeMs_ += ms;
  charsRight_ += chars;
  windowChars_ += chars;
  passMs_ += ms;
  windowMs_ += ms;
}

void SpeedFigures::CloseWindowAt(std::int32_t passPos) {
  if (passPos % WindowPositions != 0) return;
  // Each window is measured by its own characters over its own time: the shortest window is
  // not the fastest once words of different lengths fill them, and a window without a timed
  // answer has no time to measure.
  if (windowMs_ > 0)
    bestSpeed_ = std::max(bestSpeed_, CharactersPerMinute(windowChars_, windowMs_));
  windowMs_ = 0;
  windowChars_ = 0;
}

std::int32_t SpeedFigures::AverageSpeed() const {
  return passMs_ > 0 ? CharactersPerMinute(charsRight_, passMs_) : 0;
}

TestMeasures SpeedFigures::Measures(std::int64_t testStartMs, std::int32_t passLength) const {
  return {testStartMs, passLength, charsRight_, errorCount_, bestSpeed_, keyCount_};
}

}  // namespace zm::trainer
