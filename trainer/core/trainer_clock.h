#pragma once
// What the trainer reads from the outside world besides its files: the local date and time of
// day (for what is shown and stored as such), a monotonic clock (for every duration, so an
// answer across midnight or a clock change is timed right) and a pseudo-random generator.
// Tests put in fixed ones.

#include <cstdint>
#include <random>
#include <string>

namespace zm::trainer {

struct LocalNow {
  std::string date;          // "yyyy-MM-dd"
  std::int32_t msOfDay = 0;  // milliseconds since local midnight
};

class TrainerClock {
 public:
  virtual ~TrainerClock() = default;
  virtual LocalNow Now() const = 0;
  virtual std::int64_t MonotonicMs() const = 0;
};

class SystemClock final : public TrainerClock {
 public:
  LocalNow Now() const override;
  std::int64_t MonotonicMs() const override;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in 0 .. n - 1; 0 when n is 0 or less.
  virtual std::int32_t Below(std::int32_t n) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  std::int32_t Below(std::int32_t n) override;

 private:
  std::mt19937 engine_;
};

// The generator as the trainer starts it: seeded from the current time in seconds.
SeededRandom RandomSeededFromClock();

}  // namespace zm::trainer
