#pragma once
// The figures of a typing run as the typing-along trainers define them, from the counts a run
// keeps; the same for the live display and for the end of the run.

#include <cstddef>
#include <cstdint>

namespace zm::typing {

struct RunCounts {
  std::uint64_t keys = 0;             // every key pressed in the run, Backspace and Esc too
  std::uint64_t backspaces = 0;       // 退格
  std::uint64_t retyped = 0;          // 回改: committed characters deleted again
  std::uint64_t extraCandidates = 0;  // 选重: candidates taken past the first
  std::uint64_t wordChars = 0;        // characters committed as part of a word (kept ones)
  std::int64_t ms = 0;                // 用时: from the first key to now (or to the last commit)
};

struct TypingFigures {
  double speed = 0;            // 速度: right characters × 60 / seconds
  double keysPerSecond = 0;    // 击键
  double codeLength = 0;       // 码长: keys / typed characters
  double idealCodeLength = 0;  // 理论码长 of the text
  double codeLengthRatio = 0;  // 码长 / 理论码长
  double keyAccuracy = 0;      // 键准: (keys − 退格 − 回改 × 码长) / keys, 0 to 1
  double wordRate = 0;         // 打词率: characters typed as words / typed characters
  std::uint64_t backspaces = 0;
  std::uint64_t retyped = 0;
  std::uint64_t wrong = 0;  // 错字: wrong characters standing
  std::uint64_t extraCandidates = 0;
  std::int64_t ms = 0;
};

// typed: characters committed and standing; right: those equal to the text.
TypingFigures ComputeFigures(const RunCounts& counts, std::size_t typed, std::size_t right,
                             double idealCodeLength);

}  // namespace zm::typing
