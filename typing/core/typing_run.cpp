/*
 * Feeds keys or outside commits into one run and turns them into marks, counts and times. Press
 * asks the engine what a key did, then erases or commits; it and CommitFromOutside both end in
 * Commit, which credits the characters, their time and the hint fading. The clock starts with the
 * first input, and a commit that adds characters starts the timing of the next item. Once the text
 * is finished, further input changes nothing.
 */
#include "typing/core/typing_run.h"

#include "common/cp936_text.h"

namespace zm::typing {

// Members are built in the order the class declares them: text_ has to come before ideal_, marks_
// and records_, which are made from it. marks_ keeps its address, so a run must stay where it was
// built.
TypingRun::TypingRun(const CandidateTable& table, PracticeText text, std::string name,
                     HintFading& fading)
    : text_(std::move(text)),
      name_(std::move(name)),
      fading_(&fading),
      ideal_(table, text_),
      engine_(table),
      marks_(text_),
      records_(text_.Size()) {}

void TypingRun::Begin(std::int64_t nowMs) {
  if (started_) return;
  started_ = true;
  firstKeyMs_ = nowMs;
  lastCommitMs_ = nowMs;
}

void TypingRun::Press(char key, std::int64_t nowMs) {
  if (Finished() || text_.Empty()) return;
  Begin(nowMs);
  ++counts_.keys;
  ++keysSinceCommit_;
  if (key == kBackspaceKey) ++counts_.backspaces;
  const std::size_t at = marks_.Typed();
  const EngineStep step = engine_.Press(key, at < text_.Size() ? text_.Char(at) : "");
  if (step.eraseCommitted) EraseLast();
  if (step.place > 1) ++counts_.extraCandidates;
  if (!step.text.empty()) Commit(step.text, step.wordChars, nowMs);
}

void TypingRun::CommitFromOutside(std::string_view text, int keys, std::int64_t nowMs) {
  if (Finished() || text_.Empty()) return;
  Begin(nowMs);
  estimated_ = true;
  counts_.keys += static_cast<std::uint64_t>(std::max(keys, 0));
  keysSinceCommit_ += std::max(keys, 0);
  const std::size_t chars = Cp936CharCount(text);
  Commit(text, chars > 1 ? chars : 0, nowMs);
}

void TypingRun::EraseFromOutside(std::int64_t nowMs) {
  if (Finished()) return;
  Begin(nowMs);
  estimated_ = true;
  ++counts_.keys;
  ++counts_.backspaces;
  EraseLast();
}

void TypingRun::Commit(std::string_view text, std::size_t wordChars, std::int64_t nowMs) {
  const std::size_t begin = marks_.Typed();
  const std::size_t taken = marks_.Commit(text);
  if (taken == 0) return;
  const std::int64_t ms = nowMs - lastCommitMs_;
  for (std::size_t i = begin; i < begin + taken; ++i) {
    CharRecord& r = records_[i];
    // Whole milliseconds: 1000 ms over 3 characters gives 333 each and drops the remainder. The
    // return above keeps taken from being zero.
    r.ms = ms / static_cast<std::int64_t>(taken);
    r.word = wordChars > 1;
    if (marks_.MarkAt(i) == Mark::Wrong) r.everWrong = true;
    if (r.word) ++counts_.wordChars;
  }
  // The item counts towards its hint's fading when it is the ideal's item at this place, typed
  // right.
  const IdealItem ideal = ideal_.ItemAt(begin);
  if (ideal.end == begin + taken && text == text_.Span(begin, ideal.end)) {
    fading_->Record(text_.Span(begin, ideal.end), keysSinceCommit_, ideal.keys, ms);
  }
  keysSinceCommit_ = 0;
  lastCommitMs_ = nowMs;
  endMs_ = nowMs;
}

void TypingRun::EraseLast() {
  const std::size_t typed = marks_.Typed();
  if (!marks_.EraseLast()) return;
  ++counts_.retyped;
  // Only the erased character leaves the word count; the rest of its word stays counted.
  if (records_[typed - 1].word) --counts_.wordChars;
  records_[typed - 1].word = false;
}

TypingFigures TypingRun::Figures(std::int64_t nowMs) const {
  RunCounts counts = counts_;
  // A finished run is timed to its last commit, so its figures stand still whatever nowMs is.
  counts.ms = !started_ ? 0 : (Finished() ? endMs_ : nowMs) - firstKeyMs_;
  return ComputeFigures(counts, marks_.Typed(), marks_.Right(), ideal_.CodeLength());
}

std::vector<Hint> TypingRun::Hints(std::size_t maxItems, HintMode mode) const {
  return HintsFrom(ideal_, text_, marks_.Typed(), maxItems, mode, *fading_);
}

}  // namespace zm::typing
