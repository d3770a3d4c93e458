#pragma once
// Changes to the learner's document not yet saved, the clock ticks since the last key release
// or automatic save, which pace the automatic saves, and whether the learner was told that
// saving fails.

#include <cstdint>
#include <utility>

namespace zm::trainer {

class PendingChanges {
 public:
  void Mark() { ++count_; }
  // After a save, or a load whose own adjustments are not worth one.
  void Clear() { count_ = 0; }
  void Saved() {
    count_ = 0;
    failureTold_ = false;
  }
  // True for the first failed save of a run of failures: the learner is told once, and the
  // changes stay pending for the next save to try again.
  bool FailedUntold() { return !std::exchange(failureTold_, true); }
  // Quitting tells of a failed save in its own words.
  void TellFailureElsewhere() { failureTold_ = true; }
  void KeyReleased() { idleTicks_ = 0; }
  // The clock saves within two ticks if enough changes wait and no key is pressed meanwhile.
  void SaveSoon() { idleTicks_ = 599; }
  // A clock tick: true when the changes are to be saved now, at once when many wait, a few
  // after five minutes without a key.
  bool Tick();

  bool Any() const { return count_ > 0; }
  std::int32_t Count() const { return count_; }

 private:
  std::int32_t count_ = 0;
  std::int32_t idleTicks_ = 0;
  bool failureTold_ = false;
};

}  // namespace zm::trainer
