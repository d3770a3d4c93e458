#pragma once
// The shapes a Kangxi radical takes inside characters (水 as 氵 or 氺, 刀 as 刂 or ⺈), as
// data-src/radical_forms.txt lists them: the radical's number as Unihan writes it ("85",
// "120'" for a simplified form), TAB, the forms. A radical without a line stands for itself.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/source_file.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

class RadicalForms {
 public:
  // Throws DataError naming the file and line of a malformed record.
  static RadicalForms Read(const std::filesystem::path& file);
  static RadicalForms FromLines(const std::vector<SourceLine>& lines);

  // The forms the radical may take, most usual first; the radical's own character where the
  // file does not list it; empty where the radical is unknown.
  std::vector<std::string> FormsOf(const std::string& radical, const UnihanStructure& unihan) const;
  // The character of the radical whose form this is (氵 → 水), or "" for no listed form.
  std::string RadicalCharacterOf(const std::string& form, const UnihanStructure& unihan) const;

 private:
  std::map<std::string, std::vector<std::string>> forms_;
};

}  // namespace zm::data
