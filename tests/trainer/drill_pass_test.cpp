// The pass over a library: which items it presents in which order, the time an answer leaves
// stored, what a failure and a right answer count, and how rounds run out.

#include "trainer/core/drill_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trainer/recording_host.h"

namespace zm::trainer::test {
namespace {

class DrillPassTest : public ::testing::Test {
 protected:
  // A library whose items carry the stored times given, in hexadecimal tenths.
  void Load(const std::vector<const char*>& hexTimes) {
    // The times are hexadecimal and in units of ten milliseconds: "BB8" is 3000, which is 30000 ms
    // in memory.
    pugi::xml_node library = document.append_child("Lib");
    for (const char* time : hexTimes) {
      pugi::xml_node item = library.append_child("I");
      item.append_attribute("c") = "字";
      item.append_attribute("t") = time;
    }
    ASSERT_TRUE(pass.LoadItems(library));
  }
  std::vector<std::int32_t> Order(std::int32_t count) const {
    std::vector<std::int32_t> order;
    for (std::int32_t k = 0; k < count; ++k) order.push_back(pass.Items().PassOrder(k));
    return order;
  }
  // The pass's first position is on show again, clean.
  void PresentFirst(std::int64_t nowMs = 0) {
    // Rewind leaves the pass before its first position, so Advance has to come before Present. The
    // new presentation also clears the failure of the last one.
    pass.Rewind();
    pass.Advance();
    pass.Present(1, nowMs);
  }

  // The pass works on nodes of this document, and pugixml nodes are mere handles into it. Declared
  // first, it is destroyed after the pass.
  pugi::xml_document document;
  DrillPass pass;
  ScriptedRandom random;
};

TEST_F(DrillPassTest, OrderTakesTheSlowestItemsAndShufflesOnlyThose) {
  // In decimal the times are 10, 30, 30, 5, 30, 5000 and 0. The slowest four are therefore item 5
  // and the three items at 30.
  Load({"a", "1e", "1e", "5", "1e", "1388", "0"});
  pass.Order(4, false, random);
  EXPECT_EQ(Order(4), (std::vector<std::int32_t>{5, 1, 2, 4}))
      << "the failed item first, then equal times in index order";
  EXPECT_EQ(pass.Items().PassLength(), 4);

  // The slowest three are picked first, as 5, 1, 2, and only then shuffled. The draw of 2 out of 3
  // swaps the first with the third, and the two zeros leave the rest in place, giving 2, 1, 5.
  // Item 4 is as slow as items 1 and 2 but cannot enter through the shuffle.
  random.script = {2, 0, 0};
  pass.Order(3, true, random);
  EXPECT_EQ(Order(3), (std::vector<std::int32_t>{2, 1, 5})) << "the first swapped with the third";
  EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{3, 2, 1}));

  struct Case {
    std::int32_t asked, length;
  };
  for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{1 << 30, DrillPass::LongestPass}}) {
    pass.Order(c.asked, false, random);
    EXPECT_EQ(pass.Items().PassLength(), c.length) << c.asked;
  }
  // The last case above left a pass of the longest length over seven items, so position 7 is the
  // first one past the library's end.
  EXPECT_EQ(pass.ItemAt(7), pass.ItemAt(0)) << "a pass longer than the library repeats its order";
}

TEST_F(DrillPassTest, StoredTimeFollowsFailuresCodeLengthAndTheTimeLimit) {
  Load({"BB8"});
  // Two positions over a single item: the second one presents the same item again, which the end
  // of the test relies on.
  pass.Order(2, false, random);
  PresentFirst();
  // Fail returns an optional, so this checks that the failure was counted, not what the count is.
  ASSERT_TRUE(pass.Fail());
  EXPECT_EQ(pass.StoreTime(500, 1), DrillPass::FailMark);
  // Each clean answer after a failure takes one off the mark; the third is timed again.
  for (const std::int32_t expected : {50001, 50000, 500}) {
    PresentFirst();
    EXPECT_EQ(pass.StoreTime(500, 1), expected);
  }
  struct Case {
    std::int64_t elapsedMs;
    std::size_t codeLength;
    std::int32_t stored;
  };
  // Lengths 2, 3 and 4 weigh 0.7, 0.5 and 0.3, and length 5 weighs 1 again. The product is cut,
  // not rounded: 1234 x 0.7 = 863.8 is stored as 863.
  const Case cases[] = {{1234, 2, 863}, {1000, 3, 500}, {1000, 4, 300}, {1000, 5, 1000}};
  for (const Case& c : cases) {
    PresentFirst();
    EXPECT_EQ(pass.StoreTime(c.elapsedMs, c.codeLength), c.stored) << c.codeLength;
  }
  PresentFirst();
  EXPECT_EQ(pass.StoreTime(DrillPass::AnswerTimeLimitMs, 1), std::nullopt)
      << "an answer at the limit is not timed";
  pass.Advance();  // the second position shows the only item again
  pass.Present(1, 0);
  // The 1000 was stored by the last row of the table. The answer at the limit stored nothing over
  // it, and neither do the 700 ms given here.
  EXPECT_EQ(pass.StoreTime(700, 1), 1000) << "a second presentation keeps the first one's time";
}

TEST_F(DrillPassTest, AFailureCountsOncePerPresentationAndSpoilsTheRightAnswer) {
  Load({"BB8", "BB8"});
  pugi::xml_node counted = document.child("Lib").first_child();
  // The counts are added after LoadItems has run, so the results 5 and 3 below show that the pass
  // reads them from the document when it counts.
  counted.append_attribute("r") = "4";
  counted.append_attribute("w") = "2";
  // Both items have the same time, so they keep their index order and the counted one comes first.
  pass.Order(2, false, random);
  PresentFirst();
  EXPECT_EQ(pass.CountRight(), 5);
  EXPECT_TRUE(pass.Clean());
  EXPECT_EQ(pass.Fail(), 3);
  EXPECT_FALSE(pass.Clean());
  EXPECT_EQ(pass.Fail(), std::nullopt) << "a second wrong answer to the same presentation";
  EXPECT_EQ(pass.CountRight(), std::nullopt) << "the right answer after a failure";

  pass.Advance();
  pass.Present(1, 0);
  EXPECT_TRUE(pass.Clean()) << "the next item starts clean";
  EXPECT_STREQ(counted.next_sibling().attribute("w").value(), "0")
      << "a missing count is added as 0";
  EXPECT_EQ(pass.Fail(), 1);
}

TEST_F(DrillPassTest, RoundsRunOutInTrainingAndATestEndsTheCycle) {
  Load({"BB8"});
  pugi::xml_node record = document.append_child("Lib");
  record.append_attribute("RoundCount") = "1";
  record.append_attribute("TailTrainMaxTimes") = "3";
  pass.ReadRounds(record);
  // Reading the record restores the round count and the rounds per cycle but leaves no rounds to
  // go; the first training has to renew the cycle.
  EXPECT_EQ(pass.Items().TailRoundsLeft(), 0);
  pass.Begin(PassMode::Training);
  pass.RenewCycleIfUsedUp();
  EXPECT_EQ(pass.Items().TailRoundsLeft(), 3);
  EXPECT_FALSE(pass.EndRound());
  EXPECT_FALSE(pass.EndRound());
  EXPECT_TRUE(pass.EndRound()) << "the third round ends the cycle";
  EXPECT_EQ(pass.Items().RoundCount(), 4);

  pass.Begin(PassMode::Training);
  // The cycle before was used up, so this grants three rounds again. One is spent, and the test
  // that follows drops the other two.
  pass.RenewCycleIfUsedUp();
  EXPECT_FALSE(pass.EndRound());
  pass.Begin(PassMode::Test);
  EXPECT_EQ(pass.Items().TailRoundsLeft(), 0) << "the next training starts a whole cycle";
  EXPECT_FALSE(pass.EndRound()) << "a test counts a round but ends no cycle";
  EXPECT_EQ(pass.Items().TailRoundsLeft(), 0);
  pass.SetRoundsPerCycle(7);
  pass.RestartCycle();
  EXPECT_EQ(pass.Items().TailRoundsLeft(), 7);

  pass.WriteCounters(record);
  // The count began at 1; three rounds of the first cycle, one of the second and the test's round
  // make 6. The second attribute takes the new number of rounds per cycle.
  EXPECT_STREQ(record.attribute("RoundCount").value(), "6");
  EXPECT_STREQ(record.attribute("TailTrainMaxTimes").value(), "7");
}

}  // namespace
}  // namespace zm::trainer::test
