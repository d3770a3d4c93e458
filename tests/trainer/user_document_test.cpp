// Loading, saving and storing the learner's document.

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/document_attributes.h"

namespace zm::trainer::test {
namespace {

// Returns the attribute names in document order, each followed by a space. The order and the
// trailing space are therefore part of every string compared with the result.
std::string AttributeNames(pugi::xml_node element) {
  std::string names;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    names += std::string(a.name()) + " ";
  }
  return names;
}

// Builds the smallest document these tests need: one unit, 笔画, with two items. Each call returns a
// fresh copy, so a test can edit its parts without affecting another.
DocumentParts OneUnit() {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("一", "a") + Item("丨", "b"));
  return parts;
}

TEST_F(TrainerTest, DailyBonusIsGrantedOncePerLaterDay) {
  struct Case {
    const char* stored;
    int score;
    const char* dateAfter;
  };
  // The unbonused score is 100, so 120 stands for a bonus of 20. The third row keeps the rule at
  // "stored date earlier than today": a test for a merely different date would pay out again
  // whenever the clock was set back.
  const Case cases[] = {
      {"2024-04-30", 120, "2024-05-01"},  // an earlier day: bonus, and the date moves on
      {"2024-05-01", 100, "2024-05-01"},  // today already: nothing
      {"2024-05-02", 100, "2024-05-02"},  // a clock set back: nothing, the date stays
  };
  for (const Case& c : cases) {
    DocumentParts parts = OneUnit();
    // Overwrites the ten characters of the default date in place. If the fixture's default were no
    // longer 2024-05-01, find would return npos and replace would throw, so the case cannot pass
    // by accident on an unedited document.
    parts.rootAttributes.replace(parts.rootAttributes.find("2024-05-01"), 10, c.stored);
    Start(parts);
    EXPECT_EQ(trainer->Figures().Score(), c.score) << c.stored;
    EXPECT_STREQ(trainer->Document().Root().attribute("Date").value(), c.dateAfter) << c.stored;
    EXPECT_EQ(trainer->Changes().Count(), 0) << "the load itself is no change to save";
  }
}

TEST_F(TrainerTest, StatusNameSelectsItsElementAndCaption) {
  DocumentParts parts = OneUnit();
  parts.rootAttributes.replace(parts.rootAttributes.find("Train"), 5, "Game");
  // Appended after the default status element, so the document holds both, and only StatusName
  // decides which one is used. Taking the first status element would fail here.
  parts.status += "<Game LibName=\"副根\" TotalTime=\"5\" Grade=\"1\"/>";
  Start(parts);
  EXPECT_STREQ(trainer->Records().Status().name(), "Game");
  EXPECT_EQ(U(trainer->View().LabelStatusName), "游戏闯关");
  EXPECT_EQ(U(trainer->View().LabelLibName), "副根");

  // A status that exists but is none of the three keeps the caption as it was.
  parts.rootAttributes.replace(parts.rootAttributes.find("Game"), 4, "Exam");
  parts.status += "<Exam LibName=\"\" TotalTime=\"0\" Grade=\"0\"/>";
  Start(parts);
  EXPECT_STREQ(trainer->Records().Status().name(), "Exam");
  EXPECT_EQ(trainer->View().LabelStatusName, "")
      << "an unknown status leaves the caption as it was";
  ASSERT_TRUE(trainer->ApplySelectedLibrary());
  EXPECT_EQ(U(trainer->View().LabelLibName), "笔画") << "an empty LibName opens the first unit";
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TrainerTest, LoadAppliesTheRootSettings) {
  DocumentParts parts = OneUnit();
  // Replaces the whole attribute list so that each setting checked below has a known source. The
  // date is the fixture's today, which keeps the daily bonus out of this load.
  parts.rootAttributes =
      "StatusName=\"Train\" Score=\"7\" Date=\"2024-05-01\" HotKey=\"16504\" ShowSimilarRoot=\"1\" "
      "WindowsLayout=\"2\" AutoTailTrainCount=\"1\" ShowHitSpeed=\"0\" DisplayType=\"0\"";
  Start(parts);
  EXPECT_EQ(trainer->Settings().HotKey(), 16504);
  EXPECT_EQ(trainer->Settings().WindowsLayout(), 2);
  EXPECT_EQ(host.arrangeCount, 1) << "the layout is applied while loading";
  EXPECT_TRUE(trainer->Settings().AutoTailTrainCount());
  EXPECT_FALSE(trainer->Settings().ShowHitSpeed());
  // The caption names what a click would do, not the current state: with ShowHitSpeed 0 the curve
  // is hidden, so the button offers to show it.
  EXPECT_EQ(U(trainer->View().SpeedButtonShowHitSpeed), "显示击键速度曲线");
  EXPECT_EQ(trainer->View().EditInputFontSize, 16);
  EXPECT_EQ(trainer->View().EditInputHeight, 27);
  trainer->SetInputText("ab");
  EXPECT_EQ(trainer->View().EditInput, "AB") << "capitals are forced in display type 0";
}

// Covers three stages of failure: text that does not parse, a document that parses without a
// status element, and one that lacks a single attribute. Whatever the stage, the document must
// count as unusable and no later action may write over the file.
TEST_F(TrainerTest, FailedLoadsAreToldOnceAndNeverSaved) {
  struct Case {
    const char* what;
    std::string xml;
    std::vector<std::string> messages;
  };
  DocumentParts noStatus = OneUnit();
  noStatus.status = "";
  DocumentParts noHotKey = OneUnit();
  // The 13 characters are the attribute with its quotes plus the blank after it, so the remaining
  // attributes stay well formed and the load fails for the missing name, not for broken XML.
  noHotKey.rootAttributes.erase(noHotKey.rootAttributes.find("HotKey=\"120\" "), 13);
  const Case cases[] = {
      {"not XML",
       "<User StatusName=\"Train\"><Libs>",
       {"学习记录文件 users/user0.dat 不是有效的 XML。\n本次学习的进度不会被保存。"}},
      {"no status element",
       DocumentXml(noStatus),
       {"数据格式错误，请恢复数据再使用", "无此单元库！"}},
      {"a required attribute missing",
       DocumentXml(noHotKey),
       {"学习记录已损坏，缺少属性：User/HotKey\n本次学习的进度不会被保存。"}},
  };
  for (const Case& c : cases) {
    // Messages pile up in the host across the cases, and the comparison below is with the exact
    // list, so each case has to begin with none.
    host.messages.clear();
    StartWith(c.xml);
    // Read after the load and before any change is made, so the comparison at the end of the case
    // covers the clock, the panel buttons and quitting.
    const std::optional<std::string> before = ReadWholeFile(DocumentPath());
    EXPECT_EQ(host.messages, c.messages) << c.what;
    EXPECT_FALSE(trainer->DocumentUsable()) << c.what;

    // Quitting, the clock with many changes, and both panel buttons all leave the file alone.
    MakeChanges(600);
    trainer->TimerClockTimer();
    trainer->OpenLibraryPanel();
    trainer->RadioButton0Click(0);
    trainer->SpeedButtonOkClick();
    trainer->SpeedButton1Click();
    trainer->SpeedButtonQuitClick();
    EXPECT_EQ(ReadWholeFile(DocumentPath()), before) << c.what;
  }
}

TEST_F(TrainerTest, MissingDocumentIsToldAndNotCreated) {
  // Creates the trainer without writing a document first, which is the difference from StartWith
  // and Start.
  Create();
  EXPECT_EQ(host.messages,
            std::vector<std::string>{
                "无法读取学习记录文件 users/user0.dat。\n本次学习的进度不会被保存。"});
  MakeChanges(5);
  trainer->SpeedButtonQuitClick();
  EXPECT_FALSE(std::filesystem::exists(DocumentPath()));
  EXPECT_FALSE(trainer->ApplySelectedLibrary());
}

TEST_F(TrainerTest, SaveWritesOnlyPendingChanges) {
  StartLearning(OneUnit());
  MakeChanges(1);
  trainer->SaveUserDocument();
  EXPECT_EQ(trainer->Changes().Count(), 0);
  // With the file gone, a second save that wrote anything would bring it back, so its absence
  // proves that nothing was written. This works only because the save before it has brought the
  // count to 0.
  std::filesystem::remove(DocumentPath());
  trainer->SaveUserDocument();
  EXPECT_FALSE(std::filesystem::exists(DocumentPath())) << "nothing pending, nothing written";
}

TEST_F(TrainerTest, FailedSaveKeepsTheChangesAndTellsOnce) {
  StartLearning(OneUnit());
  // A folder in the document's place makes every write fail.
  std::filesystem::remove(DocumentPath());
  std::filesystem::create_directory(DocumentPath());
  MakeChanges(3);
  // The count is read instead of being assumed to be 3. What matters is that it is at least 3 and
  // that the failed saves leave it exactly as it was.
  const int pending = trainer->Changes().Count();
  ASSERT_GE(pending, 3);
  trainer->SaveUserDocument();
  trainer->SaveUserDocument();
  EXPECT_EQ(trainer->Changes().Count(), pending);
  EXPECT_EQ(host.messages,
            std::vector<std::string>{
                "学习进度无法保存：写入 users/user0.dat 失败。\n程序会在下次保存时再试。"});

  // The folder is empty, so remove is enough to clear the way. Had a failed save left something
  // inside it, remove would throw and the test would fail here.
  std::filesystem::remove(DocumentPath());
  trainer->SaveUserDocument();
  EXPECT_EQ(trainer->Changes().Count(), 0)
      << "the pending changes reach the disk once it is writable";
  EXPECT_FALSE(SavedDocument().empty());
  EXPECT_EQ(host.messages.size(), 1u);
}

// Quitting differs from an ordinary save in two ways: a failed write makes it return false, and it
// tells the learner on each attempt, where repeated saves tell only once. The earlier failed save
// is there to show that its message does not silence those of quitting.
TEST_F(TrainerTest, QuitWhoseSaveFailsStaysOpenUntilTheProgressIsWritten) {
  StartLearning(OneUnit());
  std::filesystem::remove(DocumentPath());
  std::filesystem::create_directory(DocumentPath());
  MakeChanges(3);
  const int pending = trainer->Changes().Count();
  ASSERT_GE(pending, 3);
  trainer->SaveUserDocument();  // an automatic save has told about the failure already
  host.messages.clear();

  EXPECT_FALSE(trainer->SpeedButtonQuitClick());
  EXPECT_FALSE(trainer->SpeedButtonQuitClick());
  const std::string told =
      "学习进度无法保存：写入 users/user0.dat 失败，程序没有退出。\n"
      "请腾出磁盘空间或检查 users 文件夹的权限后再退出。";
  EXPECT_EQ(host.messages, std::vector<std::string>(2, told))
      << "every quit that cannot end says why";
  EXPECT_EQ(trainer->Changes().Count(), pending);

  std::filesystem::remove(DocumentPath());
  EXPECT_TRUE(trainer->SpeedButtonQuitClick());
  EXPECT_EQ(trainer->Changes().Count(), 0);
  EXPECT_FALSE(SavedDocument().empty());
  EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(TrainerTest, StoreSettingsWritesInItsOrder) {
  DocumentParts parts;
  parts.rootAttributes =
      "StatusName=\"Train\" Score=\"0\" Date=\"2024-05-01\" HotKey=\"120\" ShowSimilarRoot=\"0\" "
      "WindowsLayout=\"0\" AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"0\"";
  const std::string items = Item("一", "g") + Item("丨", "h");
  // The second name differs from the first only by an ideographic space at its end, so these are
  // two separate units with the same items.
  parts.libs = Library("一基根字", 10, items) + Library("一基根字　", 10, items);
  parts.status =
      "<Train TotalTime=\"0\" Grade=\"4\" LibName=\"一基根字\"><Lib LibName=\"一基根字\" "
      "UnitTime=\"777\" "
      "RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" RightCount=\"0\" TestCount=\"0\" "
      "LastSavePos=\"0\" "
      "RoundCount=\"1\" TailTrainMaxTimes=\"3\"/></Train>";
  StartLearning(parts);
  // The unit tests into a record of its own, paired with the training record.
  trainer->FormKeyUp(vk::kReturn);
  pugi::xml_node paired = trainer->Records().PairedRecord();
  ASSERT_TRUE(paired);
  pugi::xml_node root = trainer->Document().Root();
  // An attribute that exists keeps its place when its value is set, so only removed ones can show
  // the order of writing. StatusName, Date and ShowSimilarRoot are left alone and hence stay in
  // front. Removing a name that is absent does nothing.
  for (const char* name : {"LibNo", "Score", "DisplayType", "HotKey", "WindowsLayout",
                           "AutoTailTrainCount", "ShowHitSpeed"}) {
    root.remove_attribute(name);
  }
  pugi::xml_node record = trainer->Records().Record();
  while (record.first_attribute()) record.remove_attribute(record.first_attribute());
  // With UnitTime and Grade gone from the document, the 777 and 4 found afterwards can only have
  // come from what the trainer holds in memory. LibName was stripped from the record as well and
  // is not among the names written back.
  paired.remove_attribute("UnitTime");
  trainer->Records().Status().remove_attribute("Grade");
  trainer->StoreSettings();

  EXPECT_EQ(AttributeNames(root),
            "StatusName Date ShowSimilarRoot LibNo Score DisplayType HotKey WindowsLayout "
            "AutoTailTrainCount ShowHitSpeed ");
  EXPECT_EQ(AttributeNames(record),
            "WrongCount RightCount UnitTime RecordSpeed RoundCount TailTrainItemsCount "
            "TailTestItemsCount TailTrainMaxTimes ");
  EXPECT_STREQ(trainer->Records().Status().attribute("Grade").value(), "4");
  EXPECT_STREQ(record.attribute("UnitTime").value(), "777");
  EXPECT_STREQ(paired.attribute("UnitTime").value(), "777")
      << "the paired record shares the unit time";
}

TEST_F(TrainerTest, DocumentSurvivesASaveAndALoad) {
  DocumentParts parts = OneUnit();
  parts.status =
      "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"笔画\" UnitTime=\"0\" "
      "RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" RightCount=\"0\" TestCount=\"1\" "
      "LastSavePos=\"1\" "
      "RoundCount=\"1\" TailTrainMaxTimes=\"3\"><Test No=\"1\">第一行\n第二行</Test></Lib></Train>";
  StartLearning(parts);
  // A pending change is needed for quitting to write at all; without one the file would stay as
  // the test first wrote it, lone line feed included.
  MakeChanges(1);
  trainer->SpeedButtonQuitClick();
  const std::string saved = SavedDocument();
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // declaration is the first thing in the file.
  EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>", 0), 0u)
      << saved.substr(0, 60);
  EXPECT_NE(saved.find("第一行\r\n第二行"), std::string::npos) << "line breaks in texts are CR LF";

  // A new trainer on the same folder, with no document written by the test in between, so it loads
  // what quitting has just saved.
  Create();
  EXPECT_TRUE(trainer->DocumentUsable());
  ASSERT_TRUE(trainer->ApplySelectedLibrary());
  EXPECT_STREQ(trainer->Records().Record().first_child().text().get(),
               G("第一行\r\n第二行").c_str());
}

TEST(UserDocumentBreaks, EveryLoneBreakBecomesCrLfWhereverItStands) {
  struct Case {
    const char* what;
    std::string xml;
    std::string text;  // of the root element, as loaded
  };
  const Case cases[] = {
      {"CR LF only", "<U>a\r\nb\r\n</U>", "a\r\nb\r\n"},
      {"a lone LF", "<U>a\r\nb\nc</U>", "a\r\nb\r\nc"},
      {"a lone CR", "<U>a\r\nb\rc</U>", "a\r\nb\r\nc"},
      {"LF first", "\n<U>a</U>", "a"},           // no byte before the first is read
      {"CR last", "<U>a\r\nb</U>\r", "a\r\nb"},  // nor after the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserDocument document;
    ASSERT_EQ(document.Parse(c.xml), DocumentLoad::Loaded);
    EXPECT_EQ(document.Root().text().get(), c.text);
    const std::string saved = document.Serialise(false);
    // Steps from break to break, two bytes at a time, so every break has to be a full pair. In
    // "a\r\nb\nc" the pair at 1 passes and the search goes on from 3; a lone LF at 4 would give
    // "\nc" and fail.
    for (std::size_t at = saved.find_first_of("\r\n"); at != std::string::npos;
         at = saved.find_first_of("\r\n", at + 2)) {
      EXPECT_EQ(saved.substr(at, 2), "\r\n") << "at " << at << " of " << saved;
    }
  }
}

TEST_F(TrainerTest, DumpWritesPlainXmlBesideTheDocument) {
  StartLearning(OneUnit());
  Command(":SAVEUSER0");
  const std::optional<std::string> dump = ReadWholeFile(dir.path() / "users" / "user0.txt");
  ASSERT_TRUE(dump);
  EXPECT_NE(U(*dump).find("<Lib LibName=\"笔画\""), std::string::npos);
  pugi::xml_document parsed;
  // Parses the raw bytes of the dump, without the conversion used for the search above, so this
  // checks only that the dump is well-formed XML.
  EXPECT_TRUE(parsed.load_string(dump->c_str()));
}

}  // namespace
}  // namespace zm::trainer::test
