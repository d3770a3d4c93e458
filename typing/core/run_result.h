#pragma once
// What a finished run teaches: the one-line result the typing-along trainers share, and the
// slowest and the wrong characters with their codes and roots, to retype on their own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/decomp_table.h"
#include "typing/core/candidate_table.h"
#include "typing/core/run_figures.h"
#include "typing/core/typing_run.h"

namespace zm::typing {

// "name 速度… 击键… 码长… 理论码长… 回改… 键准…% 错字… 用时m:ss.sss 郑码 青禾学苑" (UTF-8).
std::string ResultLine(const std::string& name, const TypingFigures& f);
// "m:ss.sss"
std::string DurationText(std::int64_t ms);

struct CharReport {
  std::string character;  // code page 936
  std::int64_t ms = 0;    // its slowest time in the run
  bool wrong = false;     // typed wrong at some moment
  std::string code;       // its cheapest code with the selection key, '_' for space
  std::string roots;      // from the decomposition table, code page 936; empty when none
};

// The `slowest` slowest characters (one-key characters left out) and every character typed wrong
// (those too), each once, the slow ones first.
std::vector<CharReport> SlowAndWrong(const TypingRun& run, const CandidateTable& table,
                                     const DecompTable* decomps, std::size_t slowest);

// The characters of the reports, each three times, as a short text to retype.
std::string RetrainText(const std::vector<CharReport>& reports);

}  // namespace zm::typing
