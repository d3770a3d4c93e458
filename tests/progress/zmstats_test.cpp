// zmstats as the learner runs it, on a store and a decomposition table written here: each
// report's lines, the answer log as RFC 4180 has it, and what a wrong call gets.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "progress/progress_store.h"
#include "tests/support/test_support.h"

namespace zm::progress {
namespace {

// Fills a store through ProgressStore, runs the built zmstats program on it through the shell, and
// compares exit status and printed text with the expected report. ZmstatsTest lays out the
// decomposition table and the store in a temporary folder and passes both places on the command
// line. The program reads the file, so recorded answers have to be saved before a run, while the
// test's own store stays open beside it.
struct ToolRun {
  int status = -1;
  std::string out;
};

class ZmstatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "data");
    ScramblerState state;
    ASSERT_TRUE(WriteScrambled(state, dir.path() / "data" / "zmcz.en",
                               Utf8ToCp936("好\t女子\tzm ya\n字\t宀子\twd ya\n妈\t女马\tzm x\n")));
    ASSERT_EQ(store.Open(StoreFile()), "");
  }
  std::filesystem::path StoreFile() const { return dir.path() / "user0.progress.sqlite3"; }
  void Answer(const char* at, const char* item, bool right, std::int64_t ms,
              const char* unit = "常用字一") {
    store.Record(progress::Answer{at, unit, item, "vb", right ? "vb" : "xx", right, false, ms,
                                  kSourceTraining});
  }
  ToolRun Zmstats(const std::string& arguments) {
    // The paths are quoted but `arguments` is split by the shell, so it can hold several options.
    // Standard error joins standard output, which lets the tests check error texts in `out`.
    const std::string command = std::string(ZMSTATS_PROGRAM) + " --store '" + StoreFile().string() +
                                "' --data '" + dir.path().string() + "' " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    // pclose closes the pipe and waits for the program, so the output is read to its end first.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      run.out.append(buffer, n);
    const int status = pclose(pipe);
    // A program ended by a signal has no exit status; -1 cannot be mistaken for a real one.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  zm::test::TempDir dir;
  ProgressStore store;
};

TEST_F(ZmstatsTest, ReportsTheWeakestRootsTheDueItemsAndTheDays) {
  for (int i = 0; i < 3; ++i) {
    Answer("2024-05-01T09:00:00.000", "好", true, 2800);
    Answer("2024-05-01T09:00:01.000", "字", true, 2600);
    Answer("2024-05-01T09:00:02.000", "妈", true, 700);
  }
  ASSERT_TRUE(store.Save());

  // With a target of 800 ms and a slow time of 3000, 好 scores 200/2200 = 0.09 and 字 400/2200 =
  // 0.18. 子 is in both and averages 0.14 over six answers; 宀 is only in 字. 女 gains from the fast 妈
  // and falls outside the two asked for.
  const ToolRun roots = Zmstats("--weak-roots 2");
  EXPECT_EQ(roots.status, 0) << roots.out;
  EXPECT_EQ(roots.out,
            "子\tya\t0.14\t→\t6\t好 2800ms 字 2600ms\n"
            "宀\twd\t0.18\t→\t3\t字 2600ms\n");

  // By the first answer of the day: 好 Good (due 05-05), 字 and 妈 Easy (due 05-15).
  EXPECT_EQ(Zmstats("--due --today 2024-05-04").out, "0 due on 2024-05-04\n");
  EXPECT_EQ(Zmstats("--today 2024-05-07 --due").out,
            "1 due on 2024-05-07\n"
            "好\t常用字一\t2024-05-05\t2\n");
  // The last column counts the days overdue, 0 on the due day itself, and the earliest due date
  // comes first.
  EXPECT_EQ(Zmstats("--today 2024-05-15 --due").out,
            "3 due on 2024-05-15\n"
            "好\t常用字一\t2024-05-05\t10\n"
            "妈\t常用字一\t2024-05-15\t0\n"
            "字\t常用字一\t2024-05-15\t0\n");

  Answer("2024-05-02T20:00:00.000", "妈", false, 900);
  ASSERT_TRUE(store.Save());
  // Nine characters in 18.3 s.
  EXPECT_EQ(Zmstats("--days").out,
            "2024-05-01\t9\t100%\t29\n"
            "2024-05-02\t1\t0%\t0\n");
}

TEST_F(ZmstatsTest, WritesTheAnswerLogAsRfc4180) {
  Answer("2024-05-01T09:00:00.000", "好", true, 812, "a,\"b\"\nc");
  Answer("2024-05-01T09:00:01.500", "字", false, 90);
  ASSERT_TRUE(store.Save());
  const ToolRun csv = Zmstats("--csv");
  EXPECT_EQ(csv.status, 0);
  // Only the unit with a comma, quotes and a newline is quoted, its inner quotes doubled. Records
  // end in CRLF while the newline inside the field stays as it was.
  EXPECT_EQ(csv.out,
            "at,unit,item,expected,typed,right,hinted,ms,source\r\n"
            "2024-05-01T09:00:00.000,\"a,\"\"b\"\"\nc\",好,vb,vb,1,0,812,training\r\n"
            "2024-05-01T09:00:01.500,常用字一,字,vb,xx,0,0,90,training\r\n");
}

TEST_F(ZmstatsTest, AWrongCallOrAMissingStoreIsToldInOneLine) {
  // Status 2 is a wrong call and 0 an answered one; 1, checked below, is a store that is not
  // there.
  const struct {
    const char* arguments;
    int status;
    const char* says;
  } cases[] = {
      {"", 2, "no report asked for"},
      {"--due --days", 2, "one report at a time"},
      {"--weak-roots 0", 2, "a count of 1 or more"},
      {"--today 2024-5-1 --due", 2, "yyyy-MM-dd"},
      {"--frobnicate", 2, "unknown option --frobnicate"},
      {"--help", 0, "(slow - t) / (slow - target)"},
      {"--version", 0, "zmstats "},
  };
  for (const auto& c : cases) {
    const ToolRun run = Zmstats(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << ": " << run.out;
  }
  // The test's store still has the file open, but removing the name is enough for the program to
  // find nothing.
  std::filesystem::remove(StoreFile());
  const ToolRun missing = Zmstats("--due");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("does not exist"), std::string::npos) << missing.out;
}

}  // namespace
}  // namespace zm::progress
