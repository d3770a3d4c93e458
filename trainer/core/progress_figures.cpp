/*
 * Holds the learner's figures in memory, loaded from the document's nodes and then moved by
 * answers, times and speeds. LoadScore must come before EarnDailyBonus, or loading overwrites the
 * points after the date has moved on. The bonus writes only the date to the document; its points
 * stay in score_.
 */
#include "trainer/core/progress_figures.h"

#include <algorithm>
#include <string>

#include "trainer/core/document_attributes.h"

namespace zm::trainer {

void ProgressFigures::LoadScore(pugi::xml_node root) { score_ = RequiredInt(root, "Score"); }

void ProgressFigures::EarnDailyBonus(pugi::xml_node root, std::string_view today) {
  if (today > RequiredText(root, "Date")) {
    SetAttribute(root, "Date", today);
    SaturatingAdd(score_, 20);
  }
}

void ProgressFigures::LoadStatus(pugi::xml_node status) {
  totalTime_ = RequiredInt(status, "TotalTime");
  grade_ = RequiredInt(status, "Grade");
}

void ProgressFigures::LoadRecord(pugi::xml_node record) {
  unitTime_ = RequiredInt(record, "UnitTime");
  wrongCount_ = RequiredInt(record, "WrongCount");
  rightCount_ = RequiredInt(record, "RightCount");
  recordSpeed_ = RequiredInt(record, "RecordSpeed");
}

void ProgressFigures::CountRight() { SaturatingAdd(rightCount_, 1); }

void ProgressFigures::CountWrong() { SaturatingAdd(wrongCount_, 1); }

void ProgressFigures::AddAnswerTime(std::int32_t ms) {
  SaturatingAdd(totalTime_, ms);
  SaturatingAdd(unitTime_, ms);
}

void ProgressFigures::NoteSpeed(std::int32_t speed) {
  recordSpeed_ = std::max(recordSpeed_, speed);
  // Unlike the record, the grade can fall: a speed of 87 after 120 takes it from 12 to 8.
  grade_ = speed / 10;
}

void ProgressFigures::KeepUnitTimeAtLeast(std::int32_t ms) { unitTime_ = std::max(unitTime_, ms); }

std::int32_t ProgressFigures::ShownScore() const {
  // The sum goes into a copy, so the minutes never enter the stored score; 125000 ms shows 2
  // points more.
  std::int32_t score = score_;
  return SaturatingAdd(score, totalTime_ / 60000);
}

std::int32_t ProgressFigures::AccuracyPercent() const {
  // In 64 bits neither the sum nor the product by 100 can overflow; 2 right and 1 wrong give 66.
  const std::int64_t answers = std::int64_t{rightCount_} + wrongCount_;
  return answers > 0 ? static_cast<std::int32_t>(std::int64_t{rightCount_} * 100 / answers) : 0;
}

}  // namespace zm::trainer
