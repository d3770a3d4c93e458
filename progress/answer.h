#pragma once
// What the progress store keeps of a learner's work: every judged answer and every run of
// typed text. Texts are UTF-8, as the store holds them.

#include <cstdint>
#include <string>

namespace zm::progress {

// Where an answer was given.
inline constexpr const char* kSourceTraining = "training";
inline constexpr const char* kSourceTest = "test";
inline constexpr const char* kSourceTyping = "typing";

struct Answer {
  std::string at;  // local time, "yyyy-MM-ddTHH:mm:ss.zzz"
  std::string unit;
  std::string item;
  std::string expected;  // the codes accepted, separated by single spaces
  std::string typed;
  bool right = false;
  bool hinted = false;  // a hint was shown for this presentation before the answer
  std::int64_t ms = 0;  // from the item's showing to the answer
  std::string source;   // kSourceTraining, kSourceTest or kSourceTyping
};

// One run of typed text; the figures shown of it (speed, keys per second, code length, key
// accuracy) are derived from these counts.
struct TypingRun {
  std::string at;  // local time, "yyyy-MM-ddTHH:mm:ss.zzz"
  std::string textName;
  std::int64_t characters = 0;  // committed and correct
  std::int64_t typedCharacters = 0;
  std::int64_t keys = 0;
  std::int64_t ms = 0;
  std::int64_t backspaces = 0;
  std::int64_t retyped = 0;          // 回改
  std::int64_t wrong = 0;            // 错字
  std::int64_t extraCandidates = 0;  // 选重
  std::int64_t wordCharacters = 0;   // characters typed as words
  std::int64_t idealKeys = 0;
  bool estimated = false;  // the keys come from an outside input method
};

}  // namespace zm::progress
