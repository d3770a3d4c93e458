#pragma once
// The memory model of FSRS, version 4.5, with its published default weights: how stable an
// item's memory is (the days until the chance of recalling it falls to 90 %), how hard the item
// is (1 to 10), and how both change with each review's grade after so many days.

#include <cstdint>

namespace zm::progress::fsrs {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
  double stability = 0;   // days
  double difficulty = 0;  // 1 .. 10
};

// The chance of recalling an item `elapsedDays` after its last review.
double Retrievability(double elapsedDays, double stability);
// The state after an item's first review.
MemoryState FirstReview(Grade grade);
// The state after a review `elapsedDays` after the last one.
MemoryState NextReview(MemoryState state, double elapsedDays, Grade grade);
// Whole days until the chance of recall falls to `retention`; at least one.
std::int32_t IntervalDays(double stability, double retention = 0.9);

// The grade of an answer: wrong or hinted is Again; right within 2 s plus 0.35 s per letter of
// the code is Easy, within 2 s more Good, slower Hard.
Grade GradeOf(bool right, bool hinted, std::int64_t ms, std::size_t codeLetters);

}  // namespace zm::progress::fsrs
