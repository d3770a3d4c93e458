#pragma once
// The typing window's state without its widgets: the text loaded and its segments, the run on
// the current segment, the hint mode and the fading that counts over runs, and the retrain of a
// run's slow and wrong characters.

#include <cstddef>
#include <memory>
#include <string>

#include "common/decomp_table.h"
#include "typing/core/candidate_table.h"
#include "typing/core/hints.h"
#include "typing/core/practice_text.h"
#include "typing/core/run_result.h"
#include "typing/core/text_source.h"
#include "typing/core/typing_run.h"

namespace zm::typing {

class TypingSession {
 public:
  static constexpr std::size_t kDefaultSegmentSize = 500;
  static constexpr std::size_t kMinSegmentSize = 10;
  static constexpr std::size_t kMaxSegmentSize = 5000;
  static constexpr std::size_t kSlowestShown = 10;

  TypingSession(const CandidateTable& table, const DecompTable* decomps)
      : table_(&table), decomps_(decomps) {}

  // Takes a loaded text and starts its first segment. The message (UTF-8) says why nothing was
  // taken, or what was left out; it is empty when all went in. A text that cannot be taken
  // leaves the run on show as it was.
  struct LoadOutcome {
    bool taken = false;
    std::string message;
  };
  LoadOutcome Load(const LoadedText& loaded);

  void SetSegmentSize(std::size_t size);
  std::size_t SegmentSize() const { return segmentSize_; }
  std::size_t SegmentCount() const;
  std::size_t SegmentIndex() const { return segment_; }
  // Starts segment `index` afresh (the same one to retype it).
  void StartSegment(std::size_t index);
  // After a finished run: the slow and wrong characters of it as a short text; false when the
  // run had none.
  bool StartRetrain();

  bool HasRun() const { return run_ != nullptr; }
  TypingRun& Run() { return *run_; }
  const TypingRun& Run() const { return *run_; }
  const std::string& TextName() const { return name_; }
  // The run's name as the result line gives it: the text and the segment.
  std::string RunName() const;
  std::vector<CharReport> Reports() const;

  HintMode hintMode = HintMode::On;
  HintFading& Fading() { return fading_; }

 private:
  const CandidateTable* table_;
  const DecompTable* decomps_;
  std::string name_;
  PracticeText whole_;
  std::size_t segmentSize_ = kDefaultSegmentSize;
  std::size_t segment_ = 0;
  bool retrain_ = false;
  HintFading fading_;
  std::unique_ptr<TypingRun> run_;
};

}  // namespace zm::typing
