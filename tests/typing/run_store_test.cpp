/*
 * Checks that records appended to a runs file come back in order with their figures, and that an
 * unreadable line between them is skipped on reading yet stays in the file.
 */
#include "typing/core/run_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/atomic_file.h"
#include "tests/support/test_support.h"

namespace zm::typing {
namespace {

TEST(RunStore, RunsAreAddedAndReadBackAndALineThatCannotBeReadIsKept) {
  zm::test::TempDir dir;
  const std::filesystem::path file = RunsFile(dir.path());
  EXPECT_TRUE(ReadRuns(file).empty());
  RunRecord r;
  r.at = "2027-01-04T03:00:00.000";
  r.textName = "唐诗\t三百首";  // a TAB in a name cannot split the line
  r.characters = 60;
  r.typedCharacters = 62;
  r.keys = 150;
  r.ms = 30000;
  r.idealKeys = 140;
  ASSERT_TRUE(AppendRun(file, r));
  { std::ofstream(file, std::ios::app) << "damaged line\n"; }
  r.estimated = true;
  ASSERT_TRUE(AppendRun(file, r));
  const std::vector<RunRecord> runs = ReadRuns(file);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].textName, "唐诗 三百首");
  // 60 characters in 30 s make 120 a minute, and 150 keys make 5 a second; code length divides by
  // the 62 typed characters instead.
  EXPECT_DOUBLE_EQ(runs[0].Speed(), 120.0);
  EXPECT_DOUBLE_EQ(runs[0].KeysPerSecond(), 5.0);
  EXPECT_DOUBLE_EQ(runs[0].CodeLength(), 150.0 / 62);
  EXPECT_FALSE(runs[0].estimated);
  EXPECT_TRUE(runs[1].estimated);
  EXPECT_NE(ReadWholeFile(file).value().find("damaged line\n"), std::string::npos);
}

}  // namespace
}  // namespace zm::typing
