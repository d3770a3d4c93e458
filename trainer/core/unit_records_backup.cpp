#include "trainer/core/unit_records_backup.h"

#include <optional>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "trainer/core/user_document.h"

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

bool BackupUnitRecords(pugi::xml_node record, std::string_view unitName,
                       const std::filesystem::path& usersFolder) {
  const std::vector<pugi::xml_node> children = TestChildren(record);
  if (children.size() < kTestChildren || *children[0].text().get() == '\0') return false;
  if (!IsSafeBackupName(unitName)) return false;
  std::error_code ec;
  std::filesystem::create_directories(usersFolder, ec);
  bool written = true;
  for (std::size_t i = 0; i < kTestChildren; ++i) {
    const std::string text = WithCrLfBreaks(children[i].text().get()) + "\r\n";
    written = WriteFileAtomically(BackupPath(usersFolder, unitName, i), text) && written;
  }
  return written;
}

UnitRecordsRestore RestoreUnitRecords(pugi::xml_node record, std::string_view unitName,
                                      const std::filesystem::path& usersFolder) {
  const std::vector<pugi::xml_node> children = TestChildren(record);
  if (children.size() < kTestChildren || !IsSafeBackupName(unitName)) return {};
  for (std::size_t i = 0; i < kTestChildren; ++i) {
    const std::filesystem::path path = BackupPath(usersFolder, unitName, i);
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return {.restored = false, .missingFile = i > 0 ? path : std::filesystem::path()};
    children[i].text().set(text->data(), text->size());
  }
  return {.restored = true, .missingFile = {}};
}

}  // namespace zm::trainer
