#include "common/program_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "common/atomic_file.h"
#include "tests/support/test_support.h"

namespace zm {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string FileText(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }

// The trees the build and the package lay out: a staged program folder with its data beside
// the programs, and an installed prefix with bin/ and share/qinghe/.
struct Trees {
  TempDir dir;
  fs::path staged = dir / "build/bin";
  fs::path installedBin = dir / "usr/bin";
  fs::path installedData = dir / "usr/share/qinghe";
  fs::path current = dir / "somewhere";
  fs::path home = dir / "home/learner";

  Trees() {
    WriteFile(staged / "data/zmmb.en", "staged table");
    WriteFile(staged / "users/user0.dat", "staged document");
    fs::create_directories(installedBin);
    WriteFile(installedData / "data/zmmb.en", "shipped table");
    WriteFile(installedData / "users/user0.dat", "shipped document");
    WriteFile(installedData / "help/unithelp.txt", "shipped unit help");
    fs::create_directories(current);
    fs::create_directories(home);
  }
  UserEnvironment HomeOnly() const { return {home.string(), std::nullopt, std::nullopt}; }
};

TEST(ProgramFoldersTest, StagedFolderKeepsEverythingWhereItWas) {
  Trees t;
  // Also when its data/ has gone: the programs then run without their tables, as they always did.
  for (const bool withData : {true, false}) {
    if (!withData) fs::remove_all(t.staged / "data");
    const ProgramFolders folders = FindProgramFolders(t.staged, t.current, t.HomeOnly());
    EXPECT_FALSE(folders.perUser) << withData;
    EXPECT_EQ(folders.program, t.staged);
    EXPECT_EQ(folders.data, t.staged);
    EXPECT_EQ(folders.learner, t.staged);
    EXPECT_EQ(folders.work, t.current);
    EXPECT_EQ(folders.settings, t.current);
    // Nothing is made or copied anywhere.
    EXPECT_FALSE(PrepareLearnerFolder(folders));
    EXPECT_FALSE(PrepareSettingsFolder(folders));
    EXPECT_TRUE(fs::is_empty(t.home));
    EXPECT_TRUE(fs::is_empty(t.current));
  }
}

TEST(ProgramFoldersTest, InstalledProgramsReadSharedDataAndKeepFilesInTheHome) {
  Trees t;
  // The installed bin/ takes files here, as /usr/bin does for root: the shared data decide.
  const ProgramFolders folders = FindProgramFolders(t.installedBin, t.current, t.HomeOnly());
  EXPECT_TRUE(folders.perUser);
  EXPECT_EQ(folders.data, t.installedData);
  EXPECT_EQ(folders.learner, t.home / ".local/share/qinghe");
  EXPECT_EQ(folders.work, t.home / ".local/share/qinghe");
  EXPECT_EQ(folders.settings, t.home / ".config/qinghe");
}

TEST(ProgramFoldersTest, ReadOnlyStagedFolderKeepsItsDataAndSendsFilesHome) {
  // Root writes into folders without write permission; only a read-only mount stops it.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  Trees t;
  fs::permissions(t.staged, fs::perms::owner_write, fs::perm_options::remove);
  const ProgramFolders folders = FindProgramFolders(t.staged, t.current, t.HomeOnly());
  fs::permissions(t.staged, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(folders.perUser);
  EXPECT_EQ(folders.data, t.staged);
  EXPECT_EQ(folders.learner, t.home / ".local/share/qinghe");
}

TEST(ProgramFoldersTest, XdgVariablesAreUsedOnlyWhenAbsolute) {
  Trees t;
  const std::string own = (t.dir / "own").string();
  struct Case {
    const char* what;
    std::optional<std::string> variable;
    fs::path data;
    fs::path config;
  };
  const Case cases[] = {
      {"unset", std::nullopt, t.home / ".local/share/qinghe", t.home / ".config/qinghe"},
      {"empty", "", t.home / ".local/share/qinghe", t.home / ".config/qinghe"},
      {"relative", "own", t.home / ".local/share/qinghe", t.home / ".config/qinghe"},
      {"absolute", own, t.dir / "own/qinghe", t.dir / "own/qinghe"},
  };
  for (const Case& c : cases) {
    const ProgramFolders folders =
        FindProgramFolders(t.installedBin, t.current, {t.home.string(), c.variable, c.variable});
    EXPECT_EQ(folders.learner, c.data) << c.what;
    EXPECT_EQ(folders.settings, c.config) << c.what;
  }
  // The XDG folders alone suffice without a home.
  const ProgramFolders noHome =
      FindProgramFolders(t.installedBin, t.current, {std::nullopt, own, own});
  EXPECT_EQ(noHome.learner, t.dir / "own/qinghe");
  EXPECT_EQ(noHome.settings, t.dir / "own/qinghe");
}

TEST(ProgramFoldersTest, ProcessEnvironmentTellsUnsetFromEmpty) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::optional<std::string> before =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(UserEnvironment::OfProcess().configHome, std::optional<std::string>(""));
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(UserEnvironment::OfProcess().configHome, std::nullopt);
  if (before) ::setenv("XDG_CONFIG_HOME", before->c_str(), 1);
}

TEST(ProgramFoldersTest, FirstStartCopiesTheShippedDocumentAndLaterStartsNeverReplaceIt) {
  Trees t;
  const ProgramFolders folders = FindProgramFolders(t.installedBin, t.current, t.HomeOnly());
  const fs::path document = t.home / ".local/share/qinghe/users/user0.dat";

  ASSERT_FALSE(PrepareLearnerFolder(folders));
  EXPECT_EQ(FileText(document), "shipped document");
  EXPECT_TRUE(fs::is_directory(t.home / ".local/share/qinghe/help"));
  // Folders made for the user's files are the user's alone.
  EXPECT_EQ(fs::status(t.home / ".local").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(t.home / ".local/share/qinghe/users").permissions(), fs::perms::owner_all);

  // The learner trains and quits; an upgrade ships another default; the learner starts again.
  WriteFile(document, "the learner's progress");
  WriteFile(t.installedData / "users/user0.dat", "a newer default");
  ASSERT_FALSE(PrepareLearnerFolder(folders));
  EXPECT_EQ(FileText(document), "the learner's progress");

  ASSERT_FALSE(PrepareSettingsFolder(folders));
  EXPECT_TRUE(fs::is_directory(t.home / ".config/qinghe"));
  // Nothing was written into the installed tree.
  EXPECT_EQ(FileText(t.installedData / "users/user0.dat"), "a newer default");
  EXPECT_FALSE(fs::exists(t.installedData / "users/user0.txt"));
}

TEST(ProgramFoldersTest, MissingOrUnusableHomeIsToldAndNothingIsWritten) {
  Trees t;
  WriteFile(t.dir / "a-file", "not a folder");
  struct Case {
    const char* what;
    std::optional<std::string> home;
    fs::path toldFolder;
  };
  const Case cases[] = {
      {"HOME unset", std::nullopt, {}},
      {"HOME empty", "", {}},
      {"HOME relative", "home/learner", {}},
      {"HOME below a file", (t.dir / "a-file/home").string(),
       t.dir / "a-file/home/.local/share/qinghe/users"},
  };
  for (const Case& c : cases) {
    const ProgramFolders folders =
        FindProgramFolders(t.installedBin, t.current, {c.home, std::nullopt, std::nullopt});
    const std::optional<FolderProblem> learner = PrepareLearnerFolder(folders);
    ASSERT_TRUE(learner) << c.what;
    EXPECT_EQ(learner->folder, c.toldFolder) << c.what;
    EXPECT_TRUE(learner->error) << c.what;
    EXPECT_TRUE(PrepareSettingsFolder(folders)) << c.what;
  }
  EXPECT_TRUE(fs::is_empty(t.current));
  EXPECT_EQ(FileText(t.dir / "a-file"), "not a folder");
}

TEST(ProgramFoldersTest, RunningProgramFolderIsTheTestsOwn) {
  const fs::path folder = RunningProgramFolder("/nowhere/program");
  EXPECT_TRUE(fs::exists(folder / "common_tests")) << folder;
}

}  // namespace
}  // namespace zm
