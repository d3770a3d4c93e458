// The general help behind the help window, and the unit help of the library panel: topics,
// titles, texts created on first display, editing only by the learner, and the files written.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/general_help.h"

namespace zm::trainer::test {
namespace {

// A help document: the root names the topic shown last; a list entry without a name is skipped.
const char* const kHelp =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n"
    "<Help Name=\"手册\"><Topics><T Name=\"必读\"/><T Name=\"---------\"/><T/><T Name=\"手册\"/>"
    "<T Name=\"命令\"/></Topics>"
    "<Texts><Item Name=\"必读\">先读这里</Item><Item "
    "Name=\"手册\">第一行\n第二行</Item></Texts></Help>";

// Converts entry by entry and keeps order and count, so a list box filled with CP936 text can be
// compared with the UTF-8 literals of this source.
std::vector<std::string> Utf8(const std::vector<std::string>& cp936) {
  std::vector<std::string> out;
  for (const std::string& s : cp936) out.push_back(U(s));
  return out;
}

// Drives GeneralHelp without a window. The help folder is made only by Write, so a test that
// leaves Write out runs against a missing file.
class GeneralHelpTest : public ::testing::Test {
 protected:
  std::filesystem::path Path() const { return dir / "help" / "help.txt"; }
  // The text goes to disk as CP936, in line with the gb2312 declaration in kHelp. A failed
  // ASSERT_TRUE leaves only this helper: the test is marked failed, but its body goes on.
  void Write(const std::string& utf8) {
    std::filesystem::create_directories(dir / "help");
    ASSERT_TRUE(WriteFileAtomically(Path(), G(utf8)));
  }
  // Loading and showing are two steps. Calling Open again on the same object reads the file
  // afresh, which the tests use to see what was really saved.
  void Open() {
    help.LoadHelpDocument(Path());
    help.ShowHelpTopic();
  }
  // A missing file reads as an empty string here, so a test that must tell the two apart asks the
  // file system instead.
  std::string Saved() const { return U(ReadWholeFile(Path()).value_or("")); }

  zm::test::TempDir dir;
  GeneralHelp help;
};

TEST_F(GeneralHelpTest, OpensOnTheTopicShownLastWithAFullWidthColon) {
  Write(kHelp);
  Open();
  EXPECT_EQ(Utf8(help.view.ListBox),
            (std::vector<std::string>{"必读", "---------", "手册", "命令"}));
  // Rows are counted after the nameless entry is dropped: 必读 is 0, the separator 1 and 手册 2,
  // although 手册 is the fourth T element in the document.
  EXPECT_EQ(help.view.ListBoxSelected, 2);
  EXPECT_EQ(U(help.view.LabelTitle), "《青禾学苑》帮助：手册");
  EXPECT_EQ(U(help.view.MemoHelp), "第一行\n第二行");
}

TEST_F(GeneralHelpTest, ChoosingATopicShowsItWithAnAsciiColonAndTheSeparatorChangesNothing) {
  Write(kHelp);
  Open();
  help.ListBoxClick(0);
  EXPECT_EQ(U(help.view.LabelTitle), "《青禾学苑》帮助: 必读");
  EXPECT_EQ(U(help.view.MemoHelp), "先读这里");
  // Row 1 is the separator. Title and text must both still belong to row 0.
  help.ListBoxClick(1);
  EXPECT_EQ(U(help.view.LabelTitle), "《青禾学苑》帮助: 必读");
  EXPECT_EQ(U(help.view.MemoHelp), "先读这里");

  // The root said 手册 before. The click on row 0 replaced it with 必读, and the later click on the
  // separator must not have put its dashes there.
  ASSERT_TRUE(help.SaveHelpDocument());
  EXPECT_NE(Saved().find("<Help Name=\"必读\">"), std::string::npos)
      << "the topic shown last is remembered";
  Open();
  EXPECT_EQ(U(help.view.MemoHelp), "先读这里");
}

TEST_F(GeneralHelpTest, ATopicWithoutTextIsCreatedAndFilledOnlyByTheLearnersTyping) {
  Write(kHelp);
  Open();
  // Row 3, 命令, is listed under Topics but has no Item under Texts, so its text starts out empty.
  help.ListBoxClick(3);
  EXPECT_EQ(help.view.MemoHelp, "");
  // The second argument says whether the learner typed the change. With false the text is ignored,
  // with true it goes into the document.
  help.MemoHelpChange(G("程序写的"), false);
  help.MemoHelpChange(G(":C 数值"), true);
  ASSERT_TRUE(help.SaveHelpDocument());
  const std::string saved = Saved();
  EXPECT_NE(saved.find("<Item Name=\"命令\">:C 数值</Item>"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("程序写的"), std::string::npos);
  EXPECT_NE(saved.find("<Help Name=\"手册\">"), std::string::npos)
      << "a new topic is not remembered as shown";
}

TEST_F(GeneralHelpTest, AMissingOrIncompleteDocumentOpensEmptyAndIsNeverWritten) {
  // Without Write there is no file to load. Saving must then report false and leave the disk as it
  // is.
  Open();
  EXPECT_TRUE(help.view.ListBox.empty());
  EXPECT_EQ(help.view.MemoHelp, "");
  EXPECT_FALSE(help.SaveHelpDocument());
  EXPECT_FALSE(std::filesystem::exists(Path()));

  for (const char* text :
       {"<Help Name=\"a\"><Topics><T Name=\"a\"/></Topics></Help>", "not xml <"}) {
    // The first text is well-formed but has no Texts element, the second is no XML at all. Both
    // count as unusable, and each load runs on the object the previous one left behind.
    Write(text);
    Open();
    EXPECT_TRUE(help.view.ListBox.empty());
    // The list is empty, so row 0 does not exist. The click must neither fail nor make the
    // document worth saving.
    help.ListBoxClick(0);
    EXPECT_FALSE(help.SaveHelpDocument());
    EXPECT_EQ(Saved(), text);
  }
}

class UnitHelpTest : public TrainerTest {
 protected:
  std::filesystem::path Path() const { return dir / "help" / "unithelp.txt"; }
  // The file is in place before Start, so the trainer finds it whenever it first reads unit help.
  void StartWithUnitHelp(const std::string& utf8) {
    std::filesystem::create_directories(dir / "help");
    ASSERT_TRUE(WriteFileAtomically(Path(), G(utf8)));
    Start(DocumentParts{});
  }
  std::string Saved() const { return U(ReadWholeFile(Path()).value_or("")); }
};

TEST_F(UnitHelpTest, AKeyWithoutEntryGetsAnEmptyItemWrittenAtOnce) {
  StartWithUnitHelp(
      "<?xml version=\"1.0\" encoding=\"gb2312\"?><U><E><Item "
      "Name=\"笔画\">横竖撇点折</Item></E></U>");
  EXPECT_EQ(HelpShownFor("笔画"), "横竖撇点折");
  // 二字词 is filed under the key 词汇单元, which this file lacks. Showing the unit is enough to add the
  // empty item and write it, with no release or button click in between.
  EXPECT_EQ(HelpShownFor("二字词"), "");
  EXPECT_NE(Saved().find("<Item Name=\"词汇单元\" />"), std::string::npos) << Saved();
}

TEST_F(UnitHelpTest, OnlyTheLearnersTypingReachesTheSharedEntry) {
  StartWithUnitHelp("<U><E><Item Name=\"词汇单元\">旧</Item><Item Name=\"笔画\">横</Item></E></U>");
  HelpShownFor("二字词");
  // The focus has not been moved to the memo, so this change counts as the program's own and is
  // dropped.
  trainer->MemoHelpChange(G("程序写的"));
  trainer->ReleaseUnitHelpDocument();
  EXPECT_NE(Saved().find(">旧<"), std::string::npos)
      << "without the focus nothing changed, so nothing is written";

  trainer->FocusMoved(TextFocus::MemoHelp);
  trainer->MemoHelpChange(G("新的说明"));
  EXPECT_EQ(U(trainer->View().MemoHelp), "新的说明");
  // 三字词 has the same key as 二字词, so it shows the new text even before the release below. 笔画 has a
  // key of its own and keeps 横.
  EXPECT_EQ(HelpShownFor("三字词"), "新的说明") << "every unit of the key shares the text";
  EXPECT_EQ(HelpShownFor("笔画"), "横");
  trainer->ReleaseUnitHelpDocument();
  EXPECT_NE(Saved().find("<Item Name=\"词汇单元\">新的说明</Item>"), std::string::npos) << Saved();
}

TEST_F(UnitHelpTest, AMissingFileGivesEmptyHelpAndIsCreatedWhenFirstWritten) {
  // Start is called directly, with no unithelp.txt written first. Showing the first unit creates
  // the file.
  Start(DocumentParts{});
  EXPECT_EQ(HelpShownFor("笔画"), "");
  EXPECT_TRUE(std::filesystem::exists(Path()));
  trainer->FocusMoved(TextFocus::MemoHelp);
  trainer->MemoHelpChange(G("横竖"));
  trainer->SpeedButton4Click();
  EXPECT_NE(Saved().find("<Item Name=\"笔画\">横竖</Item>"), std::string::npos) << Saved();
}

TEST_F(UnitHelpTest, AnUnreadableFileIsNeverWrittenOver) {
  // The elements are never closed, so parsing fails. Neither showing a unit, which would otherwise
  // add a missing item, nor SpeedButton4 may then touch the file.
  StartWithUnitHelp("<U><E>broken");
  EXPECT_EQ(HelpShownFor("笔画"), "");
  trainer->SpeedButton4Click();
  EXPECT_EQ(Saved(), "<U><E>broken");
}

}  // namespace
}  // namespace zm::trainer::test
