// Backing up and restoring one unit's test records as text files in users/.

#include "trainer/core/unit_records_backup.h"

#include <gtest/gtest.h>

#include "tests/trainer/trainer_fixture.h"

namespace zm::trainer::test {
namespace {

// A unit whose record holds the series entry and ten report slots.
DocumentParts UnitWithTestRecords() {
  // Test 0 holds the series and tests 1 to 10 the reports, so a child's position equals its No,
  // which the checks by position below rely on.
  std::string tests = "<Test No=\"0\"> 045 030 025</Test>";
  for (int i = 1; i <= 10; ++i) {
    tests += "<Test No=\"" + std::to_string(i) + "\">报告" + std::to_string(i) + "\n第二行</Test>";
  }
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("一", "a"));
  parts.status = StatusWithRecord("笔画", kTenTestsCounters, tests);
  return parts;
}

// Backs up or restores the open unit's record, as ":BACKUP" and ":RESTORE" do.
class UnitRecordsBackupTest : public TrainerTest {
 protected:
  // Calls the function directly to get its result, which the command shows only as a prompt. The
  // unit's name is read from the label at each call, so a renamed unit is picked up.
  bool Backup() {
    return BackupUnitRecords(trainer->Records().Record(), trainer->View().LabelLibName, Users());
  }
  bool Restore() {
    return RestoreUnitRecords(trainer->Records().Record(), trainer->View().LabelLibName, Users())
        .restored;
  }
  std::filesystem::path Users() const { return dir.path() / "users"; }
};

// A position past the last child gives an empty string, since pugixml's null nodes can be walked
// and read without harm.
std::string ChildText(const Trainer& t, int position) {
  pugi::xml_node child = t.Records().Record().first_child();
  for (int i = 0; i < position; ++i) child = child.next_sibling();
  return U(child.text().get());
}

TEST_F(UnitRecordsBackupTest, BackupAndRestoreGiveEveryTestElementItsText) {
  StartLearning(UnitWithTestRecords());
  Command(":BACKUP");
  // The series goes to a file named after the unit alone, and report 10 to the name followed by
  // 10. Line breaks are written as CRLF, with one more at the end.
  EXPECT_EQ(U(ReadWholeFile(dir.path() / "users" / "笔画").value_or("")), " 045 030 025\r\n");
  EXPECT_EQ(U(ReadWholeFile(dir.path() / "users" / "笔画10").value_or("")), "报告10\r\n第二行\r\n");

  // With every text blanked, whatever is read after the restore can only have come from the files.
  for (pugi::xml_node child : trainer->Records().Record().children()) child.text().set("");
  Command(":RESTORE");
  EXPECT_EQ(ChildText(*trainer, 0), " 045 030 025\r\n");
  EXPECT_EQ(ChildText(*trainer, 3), "报告3\r\n第二行\r\n");
  EXPECT_EQ(ChildText(*trainer, 10), "报告10\r\n第二行\r\n");
  EXPECT_EQ(trainer->Changes().Count(), 0) << "neither command counts as a change";
  // Each says in one line what it did and where.
  const std::string users = Users().string();
  EXPECT_EQ(U(trainer->View().LabelPrompt), "单元“笔画”的测试记录已恢复，备份在 " + users);
  Command(":BACKUP");
  EXPECT_EQ(U(trainer->View().LabelPrompt), "单元“笔画”的测试记录已备份到 " + users);
  EXPECT_EQ(trainer->View().PanelPrompt, trainer->View().LabelPrompt);
  EXPECT_TRUE(host.messages.empty()) << "a notice that waits for no button";
}

TEST_F(UnitRecordsBackupTest, BackupNeedsRecordsAndRestoreNeedsABackup) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("一", "a"));
  StartLearning(parts);
  EXPECT_FALSE(Backup());
  Command(":BACKUP");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "users" / "笔画"));
  EXPECT_EQ(U(trainer->View().LabelPrompt),
            "单元“笔画”尚无可备份的测试记录，或无法写入 " + Users().string());

  StartLearning(UnitWithTestRecords());
  EXPECT_FALSE(Restore());
  Command(":RESTORE");
  // The text still lacks the closing CRLF that a restored one has, so the refused restore left it
  // untouched.
  EXPECT_EQ(ChildText(*trainer, 1), "报告1\r\n第二行");
  const std::string users = (dir.path() / "users").string();
  EXPECT_EQ(U(trainer->View().LabelPrompt),
            "单元“笔画”没有备份，未恢复任何记录；备份应在 " + users);
  EXPECT_TRUE(host.messages.empty());

  // A numbered file missing stops the restore there, keeping what was restored.
  ASSERT_TRUE(Backup());
  std::filesystem::remove(dir.path() / "users" / "笔画5");
  // Blanking the series shows that it is restored before the gap at report 5 stops the work.
  trainer->Records().Record().first_child().text().set("");
  Command(":RESTORE");
  EXPECT_EQ(ChildText(*trainer, 0), " 045 030 025\r\n");
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"恢复中断，找不到备份文件：" + users + "/笔画5"});
}

TEST_F(UnitRecordsBackupTest, BackupNamesStayInsideTheUsersFolder) {
  StartLearning(UnitWithTestRecords());
  // The folder has to exist for "sub/../../escape" to resolve on disk; otherwise a missing
  // directory, not the check of the name, could be what makes the backup fail.
  std::filesystem::create_directories(dir.path() / "users" / "sub");
  for (const char* name : {"../escape", "sub/../../escape", ".hidden", "..", "a/b", ""}) {
    NameUnitInStatus(name);
    EXPECT_FALSE(Backup()) << name;
    EXPECT_FALSE(Restore()) << name;
  }
  // Both "../escape" and "sub/../../escape" lead from users to this one path, so a single check
  // covers them.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "users" / ".hidden"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "users" / "a"));
}

}  // namespace
}  // namespace zm::trainer::test
