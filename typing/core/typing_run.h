#pragma once
// One run over a text: the keys go through the table engine (or, with the desktop's input
// method, committed text comes from outside), the marks follow, and the run keeps the counts
// the figures come from and the time of every character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "typing/core/candidate_table.h"
#include "typing/core/hints.h"
#include "typing/core/ideal.h"
#include "typing/core/practice_text.h"
#include "typing/core/run_figures.h"
#include "typing/core/table_engine.h"
#include "typing/core/text_marks.h"

namespace zm::typing {

// What the run knows of one character of the text once it was typed.
struct CharRecord {
  std::int64_t ms = 0;     // its share of the time its commit took
  bool word = false;       // committed as part of a word
  bool everWrong = false;  // typed wrong at some moment of the run
};

class TypingRun {
 public:
  // `fading` outlives the run: it counts over runs.
  TypingRun(const CandidateTable& table, PracticeText text, std::string name, HintFading& fading);
  TypingRun(const TypingRun&) = delete;
  TypingRun& operator=(const TypingRun&) = delete;

  // One key of the built-in engine at `nowMs` (any monotonic clock). Keys after the end go.
  void Press(char key, std::int64_t nowMs);
  // The desktop's input method committed `text`; `keys` is what its composition showed of the
  // keys it took (an estimate); EraseFromOutside is its Backspace over committed text.
  void CommitFromOutside(std::string_view text, int keys, std::int64_t nowMs);
  void EraseFromOutside(std::int64_t nowMs);

  const std::string& Name() const { return name_; }
  const PracticeText& Text() const { return text_; }
  const Ideal& IdealOf() const { return ideal_; }
  const TableEngine& Engine() const { return engine_; }
  const TextMarks& Marks() const { return marks_; }
  const RunCounts& Counts() const { return counts_; }
  const std::vector<CharRecord>& Records() const { return records_; }
  bool Started() const { return started_; }
  bool Finished() const { return marks_.Finished(); }
  bool Estimated() const { return estimated_; }

  TypingFigures Figures(std::int64_t nowMs) const;
  std::vector<Hint> Hints(std::size_t maxItems, HintMode mode) const;

 private:
  void Begin(std::int64_t nowMs);
  void Commit(std::string_view text, std::size_t wordChars, std::int64_t nowMs);
  void EraseLast();

  PracticeText text_;
  std::string name_;
  HintFading* fading_;
  Ideal ideal_;
  TableEngine engine_;
  TextMarks marks_;
  RunCounts counts_;
  std::vector<CharRecord> records_;
  bool started_ = false;
  bool estimated_ = false;
  std::int64_t firstKeyMs_ = 0;
  std::int64_t endMs_ = 0;         // when the last character went in
  std::int64_t lastCommitMs_ = 0;  // the time of an item runs from here
  int keysSinceCommit_ = 0;
};

}  // namespace zm::typing
