#pragma once
// The unit test as it runs: the size the learner asked for with ":C", the retests of failed
// items, the test text laid out in one piece per presentation with the answers marked off in
// it, the page the test pane shows, when the test began and whether its report is on show.
// What the pieces say and how the pane measures are the trainer's; this keeps the account.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trainer/core/main_view.h"

namespace zm::trainer {

class UnitExam {
 public:
  // ":C" asked for tests of this size from now on; -1 asks for none.
  void AskSize(std::int32_t size) { askedSize_ = size; }
  std::int32_t AskedSize() const { return askedSize_; }
  // The size of a test of a unit of itemCount items: the asked size, else twice a small unit,
  // once a middling one, and 300 of a large one.
  std::int32_t SizeFor(std::int32_t itemCount) const;
  // Another unit is opened: neither its retest nor its asked size follows the learner.
  void Forget();

  // A test pass is about to be laid out: returns its length, which a retest takes from the
  // failures of the pass before, and the test text starts empty.
  std::int32_t BeginPass(std::int32_t testSize);
  // A full pass is recorded; its retests are not.
  bool IsFullPass(std::int32_t passLength) const { return passLength > retestCount_; }
  // The pass ended with `errors` failed items: true when they are tested again at once;
  // otherwise the test is over and its report is on show.
  bool EndPass(std::int32_t errors);
  // True while a retest pass runs.
  bool RetestPending() const { return retestPending_; }
  std::int32_t RetestCount() const { return retestCount_; }

  // Lays out the test text of the pass, one piece by position, each followed by the separator;
  // the test's clock starts at startMs (monotonic).
  std::string LayOutText(const std::vector<std::string>& pieces, std::string separator,
                         std::int64_t startMs);
  const std::string& Separator() const { return separator_; }
  std::int64_t StartMs() const { return startMs_; }
  bool HasText() const { return !pieceBytes_.empty(); }
  // A right answer at passPos: the span of its piece and separator, which is marked off in the
  // text; none for a position without a piece.
  std::optional<TestMark> MarkAnswer(std::int32_t passPos, bool failed);
  // The span of the piece waiting for its answer at passPos, in red, marked before the answer
  // moves on: a failure shows at once.
  std::optional<TestMark> MarkFailureAt(std::int32_t passPos) const;
  // Where the next answer's piece begins, and where the last answered one began.
  std::int32_t NextPiecePos() const { return nextPiecePos_; }
  std::int32_t CaretPos() const { return caretPos_; }
  // The caret is on caretLine of a pane that shows pageLines lines (2 or more): true when the
  // pane turns to the next page, whose first line is the last of the page before. A page is
  // turned once, however long the caret stays on its turning line.
  bool TurnsPageAt(std::int32_t caretLine, std::int32_t pageLines);

  // Training or a test begins: no report is on show any more.
  void CloseReport() { finished_ = false; }
  // The test ended without failures and its report is on show: no clock runs, nothing is judged.
  bool Finished() const { return finished_; }

 private:
  std::int32_t askedSize_ = -1;
  std::int32_t retestCount_ = 0;
  bool retestPending_ = false;
  std::int64_t startMs_ = 0;
  std::string separator_;
  std::vector<std::int32_t> pieceBytes_;  // by pass position
  std::int32_t nextPiecePos_ = 0;
  std::int32_t caretPos_ = 0;
  bool pageTurned_ = false;
  bool finished_ = false;
};

}  // namespace zm::trainer
