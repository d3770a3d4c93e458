#pragma once
// How sure the learner is of each root, in the spirit of keybr's per-key confidence: every
// answer of a character or word counts for the roots of its characters, and each root's
// confidence is the mean score of its items' recent answers, where
//
//   score = 0 for an answer that was wrong or hinted, else
//   score = clamp((slow - t) / (slow - target), 0, 1), t = the answer's time / its characters,
//
// so an answer at the target time or faster scores 1, one at the slow time or slower 0. The
// trend is the mean score of the newer half of each item's recent answers less that of the
// older half.

#include <cstdint>
#include <string>
#include <vector>

#include "progress/character_roots.h"
#include "progress/recent_answers.h"
#include "progress/sqlite_handle.h"

namespace zm::progress {

struct ConfidenceTimes {
  std::int64_t targetMs = 800;  // per character
  std::int64_t slowMs = 3000;
};

double AnswerScore(RecentAnswer answer, std::size_t characters, ConfidenceTimes times);

struct CharacterTime {
  std::string character;
  std::int64_t meanMs = 0;  // of its clean recent answers, per character
};

struct RootConfidence {
  std::string root;
  std::string code;
  double confidence = 0;  // 0 .. 1
  double trend = 0;       // -1 .. 1
  std::int64_t answers = 0;
  std::vector<CharacterTime> characters;  // answered characters holding it, slowest first
};

// Every root answered, weakest first (ties: more answers first, then by the root's text).
std::vector<RootConfidence> WeakRoots(Database& db, const CharacterRoots& roots,
                                      ConfidenceTimes times);

}  // namespace zm::progress
