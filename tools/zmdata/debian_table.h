#pragma once
// Debian's Zhengma table (package fcitx-table-zhengma) as mb2txt prints it: a header, then
// after "[Data]" one "code word" line per entry, in UTF-8. Lines starting with "^" give a
// character's word-building code (the two letters it contributes to a word's code); they are
// not codes anyone types. The table was written in GBK: its 80 characters in the Private Use
// Area (U+E815 to U+E864: 𠂉 龷 𡗗 …) are read as GB18030 now reads their bytes (U+20089 U+9FB7
// U+215D7 …).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zm::data {

struct DebianEntry {
  std::string code;  // lower-case letters
  std::string text;  // UTF-8
};

struct DebianTable {
  std::vector<DebianEntry> entries;        // typed codes, in file order
  std::vector<DebianEntry> buildingCodes;  // the "^" lines
};

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws DataError naming the line when the text is not such a table.
DebianTable ParseDebianTable(std::string_view utf8);

// Reads the table from a file; throws DataError with a message that names the missing package
// when the file is absent.
DebianTable ReadDebianTable(const std::string& path);

}  // namespace zm::data
