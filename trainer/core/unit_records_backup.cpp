// Text copies of one unit's test records (the series entry and the ten report slots) in the
// users folder of the current directory, named after the unit.

#include <vector>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "trainer/core/texts.h"
#include "trainer/core/trainer.h"

namespace zm::trainer {
namespace {

constexpr std::size_t kTestChildren = 11;

// The record's first eleven element children, or fewer when it has fewer.
std::vector<pugi::xml_node> TestChildren(pugi::xml_node record) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child = record.first_child(); child && children.size() < kTestChildren;
       child = child.next_sibling()) {
    if (child.type() == pugi::node_element) children.push_back(child);
  }
  return children;
}

// The unit name becomes a file name: it must stay one name inside the users folder.
bool IsSafeBackupName(std::string_view unitName) {
  return !unitName.empty() && unitName.front() != '.' &&
         unitName.find('/') == std::string_view::npos &&
         unitName.find("..") == std::string_view::npos &&
         unitName.find('\0') == std::string_view::npos;
}

// The unit's file (number 0) or its numbered files, named in UTF-8 as Linux names files.
std::filesystem::path BackupPath(const std::filesystem::path& usersFolder,
                                 std::string_view unitName, std::size_t number) {
  std::string file = Cp936ToUtf8(unitName);
  if (number > 0) file += std::to_string(number);
  return usersFolder / file;
}

}  // namespace

bool Trainer::BackupUnitRecords() {
  const std::vector<pugi::xml_node> children = TestChildren(records_.Record());
  if (children.size() < kTestChildren || *children[0].text().get() == '\0') return false;
  const std::string& unitName = view.LabelLibName;
  if (!IsSafeBackupName(unitName)) return false;
  const std::filesystem::path users = folders_.work / "users";
  std::error_code ec;
  std::filesystem::create_directories(users, ec);
  bool written = true;
  for (std::size_t i = 0; i < kTestChildren; ++i) {
    const std::string text = WithCrLfBreaks(children[i].text().get()) + "\r\n";
    written = WriteFileAtomically(BackupPath(users, unitName, i), text) && written;
  }
  return written;
}

bool Trainer::RestoreUnitRecords() {
  const std::vector<pugi::xml_node> children = TestChildren(records_.Record());
  const std::string& unitName = view.LabelLibName;
  if (children.size() < kTestChildren || !IsSafeBackupName(unitName)) return false;
  for (std::size_t i = 0; i < kTestChildren; ++i) {
    const std::filesystem::path path = BackupPath(folders_.work / "users", unitName, i);
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
      // Without the unnumbered file there is no backup; a later file missing stops the restore
      // where it is, keeping what was restored so far.
      if (i > 0)
        host_.ShowMessageBox(Texts().RestoreMissingFile + Utf8ToCp936(path.filename().string()),
                             MessageButtons::Ok);
      return false;
    }
    children[i].text().set(text->data(), text->size());
  }
  return true;
}

}  // namespace zm::trainer
