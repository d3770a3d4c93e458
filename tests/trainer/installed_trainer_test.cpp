// The trainer installed: it reads the shipped data set from share/qinghe/ and keeps every file of
// the learner (document, dump, backups, edited help) in the learner's own folder, over several
// starts, while the shipped files stay as they were.

#include <gtest/gtest.h>

#include "common/atomic_file.h"
#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/general_help.h"

namespace zm::trainer::test {
namespace {

namespace fs = std::filesystem;

const char* const kShippedUnitHelp =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?><U><E><Item "
    "Name=\"笔画\">横竖撇点折</Item></E></U>";
const char* const kShippedHelp =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>"
    "<Help Name=\"必读\"><Topics><T Name=\"必读\"/></Topics><Texts><Item "
    "Name=\"必读\">先读这里</Item></Texts></Help>";

// A unit with test records, so that its backup has something to write.
DocumentParts ShippedDocument() {
  std::string tests = "<Test No=\"0\"> 045</Test>";
  for (int i = 1; i <= 10; ++i) tests += "<Test No=\"" + std::to_string(i) + "\">报告</Test>";
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("一", "a") + Item("丨", "a"));
  parts.status = StatusWithRecord("笔画", kTenTestsCounters, tests);
  return parts;
}

// Every file under `folder` with its bytes.
std::map<fs::path, std::string> Tree(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path()] = ReadWholeFile(entry.path()).value_or("");
  }
  return files;
}

class InstalledTrainerTest : public TrainerTest {
 protected:
  fs::path Shipped() const { return dir / "usr/share/qinghe"; }
  fs::path Own() const { return dir / "home/.local/share/qinghe"; }

  void SetUp() override {
    fs::create_directories(dir / "usr/bin");
    fs::create_directories(Shipped() / "data");
    fs::create_directories(Shipped() / "users");
    fs::create_directories(dir / "home");
    ScramblerState state;
    ASSERT_TRUE(
        WriteScrambled(state, Shipped() / "users/user0.dat", G(DocumentXml(ShippedDocument()))));
    fs::create_directories(Shipped() / "help");
    ASSERT_TRUE(WriteFileAtomically(Shipped() / "help/unithelp.txt", G(kShippedUnitHelp)));
    ASSERT_TRUE(WriteFileAtomically(Shipped() / "help/help.txt", G(kShippedHelp)));
    folders =
        FindProgramFolders(dir / "usr/bin", dir / "somewhere", {(dir / "home").string(), {}, {}});
    ASSERT_TRUE(folders.perUser);
    shippedTree = Tree(Shipped());
  }

  // A start of the installed program: the learner's folder first, then the main window's step.
  void StartInstalled() {
    ASSERT_FALSE(PrepareLearnerFolder(folders));
    trainer = std::make_unique<Trainer>(host, clock, random, folders);
    trainer->SetCodeTable(&codes);
    trainer->FormCreate();
    ASSERT_TRUE(trainer->DocumentUsable());
    ASSERT_TRUE(trainer->ApplySelectedLibrary());
  }
  std::string OwnDocument() const {
    ScramblerState state;
    return U(ReadScrambled(state, Own() / "users/user0.dat").value_or(""));
  }

  ProgramFolders folders;
  std::map<fs::path, std::string> shippedTree;
};

TEST_F(InstalledTrainerTest, TheLearnersProgressAndFilesStayInTheirOwnFolderAcrossStarts) {
  StartInstalled();
  AnswerRight(900);
  AnswerRight(900);
  ASSERT_TRUE(trainer->SpeedButtonQuitClick());
  EXPECT_NE(OwnDocument().find("RightCount=\"2\""), std::string::npos) << OwnDocument();

  // The next start goes on from the learner's own document.
  StartInstalled();
  AnswerRight(900);
  Command(":SAVEUSER0");
  Command(":BACKUP");
  ASSERT_TRUE(trainer->SpeedButtonQuitClick());
  EXPECT_NE(OwnDocument().find("RightCount=\"3\""), std::string::npos) << OwnDocument();
  EXPECT_TRUE(fs::exists(Own() / "users/user0.txt"));
  EXPECT_EQ(U(ReadWholeFile(Own() / "users/笔画").value_or("")), " 045\r\n");

  EXPECT_EQ(Tree(Shipped()), shippedTree) << "the shipped data set was written to";
  EXPECT_FALSE(fs::exists(dir / "somewhere")) << "the current folder was written to";
}

TEST_F(InstalledTrainerTest, HelpIsReadAsShippedUntilTheLearnerEditsIt) {
  StartInstalled();
  EXPECT_EQ(HelpShownFor("笔画"), "横竖撇点折");
  trainer->FocusMoved(TextFocus::MemoHelp);
  trainer->MemoHelpChange(G("我的笔记"));
  trainer->ReleaseUnitHelpDocument();

  GeneralHelp help;
  help.LoadHelpDocument(folders.work / "help/help.txt", Shipped() / "help/help.txt");
  help.ShowHelpTopic();
  EXPECT_EQ(U(help.view.MemoHelp), "先读这里");
  help.MemoHelpChange(G("我的帮助"), true);
  ASSERT_TRUE(help.SaveHelpDocument());

  // Another start reads the learner's edits, not the shipped texts, which stay as they were.
  StartInstalled();
  EXPECT_EQ(HelpShownFor("笔画"), "我的笔记");
  GeneralHelp reopened;
  reopened.LoadHelpDocument(folders.work / "help/help.txt", Shipped() / "help/help.txt");
  reopened.ShowHelpTopic();
  EXPECT_EQ(U(reopened.view.MemoHelp), "我的帮助");
  EXPECT_EQ(Tree(Shipped()), shippedTree);
}

}  // namespace
}  // namespace zm::trainer::test
