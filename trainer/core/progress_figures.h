#pragma once
// The learner's progress as the document keeps it: the score (root), the grade of the last
// speed and the total answering time (status), and the open unit's answering time, right and
// wrong answers and record speed (the unit's record). Counts and times saturate: a damaged
// document may hold any 32-bit value.

#include <cstdint>
#include <pugixml.hpp>
#include <string_view>

namespace zm::trainer {

class ProgressFigures {
 public:
  void LoadScore(pugi::xml_node root);
  // The first start on a later day than the one stored earns 20 points, and the date moves
  // on; "yyyy-MM-dd" sorts as the days do, so a clock set back earns nothing.
  void EarnDailyBonus(pugi::xml_node root, std::string_view today);
  void LoadStatus(pugi::xml_node status);
  void LoadRecord(pugi::xml_node record);

  void CountRight();
  void CountWrong();
  // A timed answer adds to the total and to the unit's time.
  void AddAnswerTime(std::int32_t ms);
  // The speed of the pass so far: the unit's record keeps the best, the grade follows it.
  void NoteSpeed(std::int32_t speed);
  // Both records of a unit keep the unit's time, the longer of the two.
  void KeepUnitTimeAtLeast(std::int32_t ms);

  std::int32_t Score() const { return score_; }
  // The score on show: a point for every minute of answering on top of the stored score.
  std::int32_t ShownScore() const;
  std::int32_t Grade() const { return grade_; }
  std::int32_t TotalTime() const { return totalTime_; }
  std::int32_t UnitTime() const { return unitTime_; }
  std::int32_t RightCount() const { return rightCount_; }
  std::int32_t WrongCount() const { return wrongCount_; }
  std::int32_t RecordSpeed() const { return recordSpeed_; }
  // Right answers in percent of all answers, rounded down; 0 before the first answer.
  std::int32_t AccuracyPercent() const;

 private:
  std::int32_t score_ = 0;
  std::int32_t grade_ = 0;
  std::int32_t totalTime_ = 0;
  std::int32_t unitTime_ = 0;
  std::int32_t rightCount_ = 0;
  std::int32_t wrongCount_ = 0;
  std::int32_t recordSpeed_ = 0;
};

}  // namespace zm::trainer
