// The pace of the automatic saves: many changes at once, a few after five idle minutes.

#include "trainer/core/pending_changes.h"

#include <gtest/gtest.h>

namespace zm::trainer {
namespace {

// Ticks until the first one that asks for a save, or -1 when none of `limit` does.
int TicksUntilSave(PendingChanges& changes, int limit) {
  for (int tick = 1; tick <= limit; ++tick) {
    if (changes.Tick()) return tick;
  }
  return -1;
}

PendingChanges WithChanges(int count) {
  PendingChanges changes;
  for (int i = 0; i < count; ++i) changes.Mark();
  return changes;
}

TEST(PendingChanges, SaveComesAtOnceForManyAfterFiveIdleMinutesForAFewNeverForFewer) {
  const std::pair<int, int> cases[] = {{0, -1}, {9, -1}, {10, 601}, {499, 601}, {500, 1}};
  for (const auto& [count, tick] : cases) {
    PendingChanges changes = WithChanges(count);
    EXPECT_EQ(TicksUntilSave(changes, 7200), tick) << count << " changes";
  }
}

TEST(PendingChanges, KeysRestartTheIdleCountAndTheHistoryAsksForASaveSoon) {
  PendingChanges changes = WithChanges(10);
  EXPECT_EQ(TicksUntilSave(changes, 600), -1);
  changes.KeyReleased();
  EXPECT_EQ(TicksUntilSave(changes, 601), 601);
  EXPECT_EQ(TicksUntilSave(changes, 600), -1) << "a save restarts the idle count as well";

  changes.SaveSoon();
  EXPECT_EQ(TicksUntilSave(changes, 2), 2);

  EXPECT_TRUE(changes.Any());
  changes.Clear();
  EXPECT_FALSE(changes.Any());
  changes.SaveSoon();
  EXPECT_EQ(TicksUntilSave(changes, 7200), -1) << "nothing to save";
}

}  // namespace
}  // namespace zm::trainer
