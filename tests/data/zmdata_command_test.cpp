// zmdata as the build runs it: a malformed source stops it with the file and line, a missing
// table or frequency list names its package, and a learner's existing document is never
// replaced.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

struct ZmdataRun {
  int status;
  std::string errors;
};

ZmdataRun RunZmdata(const std::string& table, const fs::path& src, const fs::path& out,
                    const std::string& essay = ZM_ESSAY) {
  const fs::path errors = out / "stderr.txt";
  const std::string command = std::string(ZMDATA_EXE) + " --table '" + table + "' --unihan '" ZM_UNIHAN_TEXT
                              "' --radicals '" ZM_CJK_RADICALS "' --essay '" + essay + "' --src '" + src.string() +
                              "' --out '" + out.string() + "' >/dev/null 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return {status, zm::ReadWholeFile(errors).value_or("")};
}

TEST(ZmdataCommand, KeepsAnExistingUserDocumentAndWritesTheRest) {
  zm::test::TempDir out;
  fs::create_directories(out / "users");
  std::ofstream(out / "users" / "user0.dat") << "a learner's progress";
  const ZmdataRun run = RunZmdata(ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, out.path());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(zm::ReadWholeFile(out / "users" / "user0.dat"), "a learner's progress");
  for (const char* file : {"data/zmmb.en", "data/zmcz.en", "help/help.txt", "help/unithelp.txt",
                           "help/help_codepeek.txt", "images/keytable1.png"}) {
    EXPECT_TRUE(fs::exists(out / file)) << file;
  }
}

TEST(ZmdataCommand, RefusesAMalformedSourceLineWithItsFileAndLine) {
  zm::test::TempDir work;
  const fs::path src = work / "src";
  fs::copy(ZM_DATA_SRC, src, fs::copy_options::recursive);
  std::string units = zm::ReadWholeFile(src / "units.txt").value();
  const std::size_t lines = static_cast<std::size_t>(std::count(units.begin(), units.end(), '\n'));
  std::ofstream(src / "units.txt", std::ios::app) << "残缺的一行\n";
  fs::create_directories(work / "out");
  const ZmdataRun run = RunZmdata(ZM_DEBIAN_TABLE_TEXT, src, work / "out");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find((src / "units.txt").string() + ":" + std::to_string(lines + 1) + ":"),
            std::string::npos)
      << run.errors;
  EXPECT_FALSE(fs::exists(work / "out" / "users" / "user0.dat"));
}

TEST(ZmdataCommand, NamesThePackageOfAMissingSource) {
  zm::test::TempDir out;
  ZmdataRun run = RunZmdata("/nonexistent/zhengma.txt", ZM_DATA_SRC, out.path());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("fcitx-table-zhengma"), std::string::npos) << run.errors;
  run = RunZmdata(ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, out.path(), "/nonexistent/essay.txt");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("rime-essay"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(out / "users" / "user0.dat"));
}

}  // namespace
