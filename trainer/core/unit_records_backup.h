#pragma once
// Text copies of one unit's test records (the series entry and the ten report slots) in a
// users folder, one file per element, named after the unit.

#include <filesystem>
#include <pugixml.hpp>
#include <string_view>

namespace zm::trainer {

// False when the record lacks its eleven elements or an empty series, or the unit's name would
// not stay one file name inside the folder.
bool BackupUnitRecords(pugi::xml_node record, std::string_view unitName,
                       const std::filesystem::path& usersFolder);

struct UnitRecordsRestore {
  bool restored = false;
  // A numbered file missing stops the restore where it is, keeping what was restored so far;
  // without the unnumbered file there is no backup, and this stays empty.
  std::filesystem::path missingFile;
};
UnitRecordsRestore RestoreUnitRecords(pugi::xml_node record, std::string_view unitName,
                                      const std::filesystem::path& usersFolder);

}  // namespace zm::trainer
