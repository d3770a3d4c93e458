#include "progress/fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zm::progress::fsrs {
namespace {

// The default weights w0 .. w16 of FSRS 4.5.
constexpr std::array<double, 17> w = {0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298,
                                      0.8975, 0.031,  1.6474, 0.1367,  1.0461, 2.1072,
                                      0.0793, 0.3246, 1.587,  0.2272,  2.8755};
// The forgetting curve R = (1 + FACTOR * t / S) ^ DECAY, shaped so that R = 0.9 when t = S.
constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0;

double G(Grade grade) { return static_cast<double>(grade); }

double ClampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }

double InitialDifficulty(Grade grade) { return ClampDifficulty(w[4] - (G(grade) - 3) * w[5]); }

double NextDifficulty(double d, Grade grade) {
  const double moved = d - w[6] * (G(grade) - 3);
  // Mean reversion towards the difficulty of a first Good.
  return ClampDifficulty(w[7] * InitialDifficulty(Grade::Good) + (1 - w[7]) * moved);
}

double StabilityAfterRecall(double d, double s, double r, Grade grade) {
  const double hardPenalty = grade == Grade::Hard ? w[15] : 1.0;
  const double easyBonus = grade == Grade::Easy ? w[16] : 1.0;
  return s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1) *
                      hardPenalty * easyBonus);
}

double StabilityAfterForgetting(double d, double s, double r) {
  return w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
}

}  // namespace

double Retrievability(double elapsedDays, double stability) {
  return std::pow(1 + kFactor * elapsedDays / stability, kDecay);
}

MemoryState FirstReview(Grade grade) {
  return {std::max(w[static_cast<std::size_t>(grade) - 1], 0.1), InitialDifficulty(grade)};
}

MemoryState NextReview(MemoryState state, double elapsedDays, Grade grade) {
  const double r = Retrievability(std::max(elapsedDays, 0.0), state.stability);
  const double s = grade == Grade::Again
                       ? StabilityAfterForgetting(state.difficulty, state.stability, r)
                       : StabilityAfterRecall(state.difficulty, state.stability, r, grade);
  return {std::max(s, 0.1), NextDifficulty(state.difficulty, grade)};
}

std::int32_t IntervalDays(double stability, double retention) {
  const double days = stability / kFactor * (std::pow(retention, 1 / kDecay) - 1);
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(days)));
}

Grade GradeOf(bool right, bool hinted, std::int64_t ms, std::size_t codeLetters) {
  if (!right || hinted) return Grade::Again;
  const std::int64_t easyWithin = 2000 + 350 * static_cast<std::int64_t>(codeLetters);
  if (ms <= easyWithin) return Grade::Easy;
  if (ms <= easyWithin + 2000) return Grade::Good;
  return Grade::Hard;
}

}  // namespace zm::progress::fsrs
