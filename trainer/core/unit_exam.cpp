/*
 * Keeps the account of a unit test that runs as a first pass and retests of what failed. BeginPass
 * sets the pass length, LayOutText stores the size of each piece, MarkAnswer steps through those
 * sizes, and EndPass arms a retest or finishes. Answers must be marked in pass order, because
 * nextPiecePos_ is a running sum.
 */
#include "trainer/core/unit_exam.h"

#include <algorithm>

namespace zm::trainer {

std::int32_t UnitExam::SizeFor(std::int32_t itemCount) const {
  if (askedSize_ != -1) return askedSize_;
  // So 49 items give 98, 50 give 50, and 400 or more give 300.
  return itemCount < 50 ? 2 * itemCount : itemCount < 400 ? itemCount : 300;
}

void UnitExam::Forget() {
  retestCount_ = 0;
  retestPending_ = false;
  askedSize_ = -1;
}

std::int32_t UnitExam::BeginPass(std::int32_t testSize) {
  nextPiecePos_ = 0;
  if (retestCount_ <= 0) return testSize;
  retestPending_ = true;
  return retestCount_;
}

bool UnitExam::EndPass(std::int32_t errors) {
  retestPending_ = false;
  // Every failed item is tested again until a pass has none.
  if (errors > 0) {
    retestCount_ = errors;
    return true;
  }
  retestCount_ = 0;
  finished_ = true;
  return false;
}

std::string UnitExam::LayOutText(const std::vector<std::string>& pieces, std::string separator,
                                 std::int64_t startMs) {
  separator_ = std::move(separator);
  startMs_ = startMs;
  std::string text;
  pieceBytes_.clear();
  pieceBytes_.reserve(pieces.size());
  for (const std::string& piece : pieces) {
    pieceBytes_.push_back(static_cast<std::int32_t>(piece.size()));
    text += piece;
    text += separator_;
  }
  pageTurned_ = false;
  caretPos_ = 0;
  return text;
}

std::optional<TestMark> UnitExam::MarkFailureAt(std::int32_t passPos) const {
  if (passPos < 0 || static_cast<std::size_t>(passPos) >= pieceBytes_.size()) return std::nullopt;
  // Sizes are in bytes, matching offsets into the laid-out text.
  const std::int32_t span =
      pieceBytes_[static_cast<std::size_t>(passPos)] + static_cast<std::int32_t>(separator_.size());
  return TestMark{nextPiecePos_, span, true};
}

std::optional<TestMark> UnitExam::MarkAnswer(std::int32_t passPos, bool failed) {
  std::optional<TestMark> mark = MarkFailureAt(passPos);
  if (!mark) return std::nullopt;
  mark->failed = failed;
  // With a 4-byte piece and a 2-byte separator at 0, the caret stays at 0 and the next piece
  // begins at 6.
  caretPos_ = nextPiecePos_;
  nextPiecePos_ += mark->length;
  return mark;
}

bool UnitExam::TurnsPageAt(std::int32_t caretLine, std::int32_t pageLines) {
  const bool onTurningLine = caretLine % (pageLines - 1) == 0;
  if (pageTurned_ && onTurningLine) return false;
  pageTurned_ = caretLine != 0 && onTurningLine;
  return pageTurned_;
}

}  // namespace zm::trainer
