/*
 * Turns a run's raw counts into rates, leaving a rate at 0 where its divisor is 0, as before the
 * first key.
 */
#include "typing/core/run_figures.h"

#include <algorithm>

namespace zm::typing {

TypingFigures ComputeFigures(const RunCounts& c, std::size_t typed, std::size_t right,
                             double idealCodeLength) {
  TypingFigures f;
  const double seconds = static_cast<double>(c.ms) / 1000.0;
  const double keys = static_cast<double>(c.keys);
  if (seconds > 0) {
    f.speed = static_cast<double>(right) * 60.0 / seconds;
    f.keysPerSecond = keys / seconds;
  }
  if (typed > 0) {
    f.codeLength = keys / static_cast<double>(typed);
    f.wordRate = static_cast<double>(c.wordChars) / static_cast<double>(typed);
  }
  f.idealCodeLength = idealCodeLength;
  if (idealCodeLength > 0) f.codeLengthRatio = f.codeLength / idealCodeLength;
  if (keys > 0) {
    // Needs codeLength from above: 100 keys for 40 typed characters give 2.5, so 4 backspaces and
    // 2 retyped characters waste 4 + 5 = 9 keys, an accuracy of 0.91.
    const double wasted =
        static_cast<double>(c.backspaces) + static_cast<double>(c.retyped) * f.codeLength;
    f.keyAccuracy = std::clamp((keys - wasted) / keys, 0.0, 1.0);
  }
  f.backspaces = c.backspaces;
  f.retyped = c.retyped;
  // Unsigned subtraction: right must not exceed typed.
  f.wrong = typed - right;
  f.extraCandidates = c.extraCandidates;
  f.ms = c.ms;
  return f;
}

}  // namespace zm::typing
