// Typed commands: how they are recognised and what each does, and the test-size command.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/trainer/trainer_fixture.h"

namespace zm::trainer::test {
namespace {

// A unit of `count` items with their own four-letter codes.
DocumentParts UnitOf(int count) {
  std::string items;
  // The names differ (w0, w1, ...) while the code is the same throughout, so ShownItem can tell
  // whether the trainer moved on, and one answer fits whichever item is on show.
  for (int i = 0; i < count; ++i) items += Item("w" + std::to_string(i), "abcd");
  DocumentParts parts;
  // From number 200 on, items are judged against the code written in the unit, so no code table
  // has to be loaded here.
  parts.libs = Library("笔画", 200, items);
  return parts;
}

class CommandTest : public TrainerTest {};

// One trainer runs the whole sequence, so each step starts from the state the last one left: a
// window opened by a command has to be reported closed before the main window is enabled again.
TEST_F(CommandTest, CommandsAreRecognisedInAnyCaseAndWithBlanksAfterThem) {
  StartLearning(UnitOf(30));
  Command(":help  ");
  EXPECT_EQ(host.helpWindowOpenings, 1);
  EXPECT_FALSE(trainer->View().MainWindowEnabled);
  EXPECT_FALSE(trainer->View().KeyPreview);
  EXPECT_EQ(trainer->View().EditInput, "") << "a command clears the box";
  trainer->HelpWindowClosed();
  EXPECT_TRUE(trainer->View().MainWindowEnabled);
  EXPECT_TRUE(trainer->View().PanelMainVisible);

  Command(":ShowList");
  EXPECT_TRUE(trainer->Pass().ListShown());
  const int layout = trainer->Settings().WindowsLayout();
  // Read after ":ShowList", so that arranging done up to here does not count towards the one that
  // ":RESIZE" must add.
  const int arranged = host.arrangeCount;
  Command(":RESIZE");
  // The layouts form a ring of three: 0 gives 1, 1 gives 2, and 2 goes back to 0.
  EXPECT_EQ(trainer->Settings().WindowsLayout(), (layout + 1) % 3);
  EXPECT_EQ(host.arrangeCount, arranged + 1);
  Command(":modifyhelp");
  EXPECT_TRUE(trainer->View().HelpEditable);
  Command(":saveuser0");
  EXPECT_TRUE(std::filesystem::exists(dir / "users" / "user0.txt"));
  EXPECT_EQ(U(trainer->View().LabelPrompt),
            "学习记录（含当前显示的数据）已写到 " + (dir / "users" / "user0.txt").string());
  Command(":showversioninfo");
  EXPECT_EQ(host.aboutBoxOpenings, 1);
  EXPECT_FALSE(trainer->View().MainWindowEnabled);
  trainer->AboutBoxClosed();
  EXPECT_TRUE(trainer->View().MainWindowEnabled);

  Command(":typing");
  EXPECT_EQ(host.typingWindowOpenings, 1);
  // F6 takes the same way as ":typing". The host's counter adds up, hence 2 after the second
  // opening.
  trainer->FormKeyUp(vk::kF6);
  EXPECT_EQ(host.typingWindowOpenings, 2);
  EXPECT_EQ(trainer->View().EditInput, "");

  Command(":nothing");
  EXPECT_EQ(trainer->View().EditInput, "") << "any other text after a colon is cleared";
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
  // Nothing in this test empties the message list, so this also holds for the commands run above.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CommandTest, BackupAndRestoreWorkOnTheUnitsTestRecords) {
  std::string tests = "<Test No=\"0\"> 045 030 025</Test>";
  for (int i = 1; i <= 10; ++i)
    tests += "<Test No=\"" + std::to_string(i) + "\">r" + std::to_string(i) + "</Test>";
  DocumentParts parts = UnitOf(30);
  parts.status = StatusWithRecord("笔画", kTenTestsCounters, tests);
  StartLearning(parts);
  Command(":backup");
  EXPECT_EQ(U(ReadWholeFile(dir / "users" / "笔画").value_or("")), " 045 030 025\r\n");
  // Emptying the record first makes the restore visible: a ":Restore" that did nothing would leave
  // "" here.
  trainer->Records().Record().first_child().text().set("");
  Command(":Restore");
  // The record began without a line end. The "\r\n" it holds now was added by the backup, which
  // shows that the text came back from the file.
  EXPECT_STREQ(trainer->Records().Record().first_child().text().get(), " 045 030 025\r\n");
}

TEST_F(CommandTest, TheTextCopyHoldsTheFiguresOnShow) {
  DocumentParts parts = UnitOf(30);
  parts.status = StatusWithRecord("笔画", kTenTestsCounters);
  StartLearning(parts);
  AnswerRight(1500);
  AnswerRight(2500);
  // Unit time adds up the real answer times, 1500 + 2500 = 4000. The weight of 0.3 for four-letter
  // codes applies to an item's own time; with it the sum would be 1200.
  ASSERT_EQ(trainer->Figures().UnitTime(), 4000);
  Command(":SAVEUSER0");
  const std::string copy = ReadWholeFile(dir / "users" / "user0.txt").value_or("");
  EXPECT_NE(copy.find("UnitTime=\"4000\""), std::string::npos) << copy;
  EXPECT_NE(copy.find("RightCount=\"2\""), std::string::npos);
  EXPECT_NE(copy.find("TotalTime=\"4000\""), std::string::npos);
}

TEST_F(CommandTest, ABlankBeforeTheColonIsNoCommandAndEscRunsNone) {
  StartLearning(UnitOf(30));
  // Blanks after a command are ignored, but the colon has to be the very first character.
  Command(" :help");
  EXPECT_EQ(host.helpWindowOpenings, 0);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test)
      << "Enter did what Enter does in the drill: a test";

  // The trainer is still in the test begun above, so the return to training shows that Esc kept
  // its usual meaning although a valid command stood in the box.
  trainer->SetInputText(G(":help"));
  trainer->FormKeyUp(vk::kEscape);
  EXPECT_EQ(host.helpWindowOpenings, 0);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training) << "Esc in a test goes back to training";
}

TEST_F(CommandTest, TheCountCommandSetsTheTestSize) {
  struct Case {
    int items;
    std::string input;
    int passLength;         // 0: no test starts
    std::string keptInput;  // what the box keeps (UTF-8)
    std::string itemPane;   // what the item pane says when no test starts ("" for the item)
    bool formatNotice;
  };
  // A test takes 20 to 50000 items, and -1 asks for the whole unit: 45 items give a test of 45,
  // while 12 fall below the minimum and are refused. A count may exceed the unit, as 500 does on
  // 100 items. Without the blank, ":C30" is an unknown command and is just cleared; ":C abc" is
  // the count command with an unreadable number and brings the format notice.
  const Case cases[] = {
      {45, ":c 30", 30, "", "", false},
      {45, ":c +30", 30, "", "", false},
      {45, ":C -1", 45, "", "", false},
      {100, ":C 500", 500, "", "", false},
      {45, ":Count 25", 25, "", "", false},
      {12, ":c -1", 0, ":c -1", "测试数量不能少于20", false},
      {45, ":c 19", 0, ":c 19", "测试数量不能少于20", false},
      {45, ":c 60000", 0, ":c 60000", "测试数量不能多于50000", false},
      {45, ":C30", 0, "", "", false},
      {45, ":C abc", 0, "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + " on " + std::to_string(c.items));
    // Each case loads its unit anew, so a test started by the case before does not carry over.
    StartLearning(UnitOf(c.items));
    const std::string item = ShownItem();
    Command(c.input);
    EXPECT_EQ(trainer->Pass().Mode(), c.passLength > 0 ? PassMode::Test : PassMode::Training);
    if (c.passLength > 0) {
      EXPECT_EQ(trainer->Pass().Items().PassLength(), c.passLength);
    } else {
      EXPECT_EQ(ShownItem(), item) << "a refused count leaves the item on show";
      EXPECT_TRUE(trainer->PassRunning());
    }
    EXPECT_EQ(U(trainer->View().EditInput), c.keptInput);
    // A refused size is a notice, like a number that cannot be read.
    std::vector<std::string> notices;
    // The itemPane text is expected as a message of the host; the pane itself must keep its item,
    // as checked above.
    if (!c.itemPane.empty()) notices.push_back(c.itemPane);
    if (c.formatNotice) notices.push_back("  指定测试数量命令格式\t\r  :C 数值");
    EXPECT_EQ(host.messages, notices);
    // The host serves all the cases, so its list is emptied before the next comparison.
    host.messages.clear();
  }
}

TEST_F(CommandTest, ARefusedCountLeavesTheItemToBeAnswered) {
  StartLearning(UnitOf(30));
  const std::string item = ShownItem();
  Command(":C 5");
  // A refused count stays in the box, so it has to be removed before an answer can be typed.
  trainer->SetInputText("");
  AnswerRight(1000);
  EXPECT_NE(ShownItem(), item);
  EXPECT_EQ(trainer->Figures().WrongCount(), 0) << "the refusal failed nothing";
  EXPECT_EQ(trainer->Figures().RightCount(), 1);
}

TEST_F(CommandTest, TheCountSizesTheLaterTestsOfItsUnit) {
  StartLearning(UnitOf(45));
  Command(":C 40");
  EXPECT_EQ(trainer->Exam().AskedSize(), 40);
  EXPECT_EQ(trainer->Pass().Items().TailTestItemsCount(), 40);
  // A refused number is still the number asked last: it replaces the 40, and sizes nothing.
  trainer->FormKeyUp(vk::kEscape);
  Command(":c 19");
  EXPECT_EQ(trainer->Exam().AskedSize(), 19);
  // The two figures part here: AskedSize follows the last number typed, even a refused 19, while
  // TailTestItemsCount keeps the last accepted size.
  EXPECT_EQ(trainer->Pass().Items().TailTestItemsCount(), 40);
}

}  // namespace
}  // namespace zm::trainer::test
