#include "tools/zmdata/debian_table.h"

#include "common/atomic_file.h"
#include "common/cp936_text.h"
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

// The table was written in GBK, which keeps 80 characters of its last row (FE50 to FEA0) in the
// Private Use Area, U+E815 to U+E864 in order, the trail byte 7F skipped. GB18030 has since given
// those bytes the characters Unicode encodes (FE52 is 𠂉 U+20089, FE67 龷 U+9FB7), which is how
// the roots are written everywhere else; where it gives none, the character stays as written.
constexpr char32_t kFirstGbkUserChar = 0xE815;
constexpr char32_t kLastGbkUserChar = 0xE864;

std::string AsGb18030ReadsIt(char32_t privateUse, std::string_view utf8) {
  unsigned trail = 0x50 + static_cast<unsigned>(privateUse - kFirstGbkUserChar);
  if (trail >= 0x7F) ++trail;
  const char bytes[] = {'\xFE', static_cast<char>(trail)};
  std::string read = Cp936ToUtf8(std::string_view(bytes, 2));
  return read == utf8 || read == "\uFFFD" ? std::string(utf8) : read;
}

std::string WithGbkUserCharsRead(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // The area's characters are three bytes in UTF-8: EE A0 95 to EE A1 A4.
    if (i + 3 <= text.size() && static_cast<unsigned char>(text[i]) == 0xEE) {
      const char32_t c =
          (char32_t{0xE} << 12) |
          (static_cast<char32_t>(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
          (static_cast<unsigned char>(text[i + 2]) & 0x3F);
      if (c >= kFirstGbkUserChar && c <= kLastGbkUserChar) {
        out += AsGb18030ReadsIt(c, text.substr(i, 3));
        i += 3;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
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
    DebianEntry entry{std::string(code), WithGbkUserCharsRead(line.substr(space + 1))};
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
