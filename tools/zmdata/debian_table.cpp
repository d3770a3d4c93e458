#include "tools/zmdata/debian_table.h"

#include "common/atomic_file.h"
#include "common/text_lines.h"

namespace zm::data {
namespace {

bool IsCode(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

}  // namespace

DebianTable ParseDebianTable(std::string_view utf8) {
  DebianTable table;
  bool inData = false;
  std::size_t lineNo = 0;
  ForEachLine(utf8, [&](std::string_view line) {
    ++lineNo;
    if (!inData) {
      inData = line == "[Data]";
      return;
    }
    if (line.empty()) return;
    const bool building = line.front() == '^';
    if (building) line.remove_prefix(1);
    const std::size_t space = line.find(' ');
    const std::string_view code = line.substr(0, space);
    if (space == std::string_view::npos || !IsCode(code) || space + 1 >= line.size()) {
      throw DataError("Zhengma table line " + std::to_string(lineNo) +
                      " is not \"code text\": " + std::string(line));
    }
    DebianEntry entry{std::string(code), std::string(line.substr(space + 1))};
    (building ? table.buildingCodes : table.entries).push_back(std::move(entry));
  });
  if (!inData) throw DataError("the Zhengma table has no [Data] section");
  if (table.entries.empty()) throw DataError("the Zhengma table lists no entries");
  return table;
}

DebianTable ReadDebianTable(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    throw DataError("cannot read the Zhengma table " + path +
                    " (it comes from Debian's package fcitx-table-zhengma, converted by mb2txt "
                    "from fcitx-tools; ./run.sh installs both)");
  }
  return ParseDebianTable(*text);
}

}  // namespace zm::data
