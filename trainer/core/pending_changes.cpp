/*
 * Counts clock ticks to time the saves: after SaveSoon's 599, ten waiting changes go on the second
 * tick, at 601.
 */
#include "trainer/core/pending_changes.h"

namespace zm::trainer {

bool PendingChanges::Tick() {
  ++idleTicks_;
  if (count_ >= 500 || (count_ >= 10 && idleTicks_ > 600)) {
    idleTicks_ = 0;
    return true;
  }
  return false;
}

}  // namespace zm::trainer
