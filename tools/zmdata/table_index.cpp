#include "tools/zmdata/table_index.h"

#include <algorithm>

#include "common/cp936_text.h"
#include "tools/zmdata/source_file.h"

namespace zm::data {

int Gb2312Level(const std::string& utf8Char) {
  const std::string bytes = Utf8ToCp936(utf8Char);
  if (bytes.size() != 2) return 0;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const auto trail = static_cast<unsigned char>(bytes[1]);
  if (trail < 0xA1 || trail > 0xFE) return 0;
  if (lead >= 0xB0 && lead <= 0xD7) return (lead == 0xD7 && trail > 0xF9) ? 0 : 1;
  if (lead >= 0xD8 && lead <= 0xF7) return 2;
  return 0;
}

TableIndex::TableIndex(const DebianTable& table) {
  for (const DebianEntry& e : table.entries) {
    auto [it, inserted] = codes_.try_emplace(e.text);
    if (inserted) (Utf8Length(e.text) == 1 ? characters_ : words_).push_back(e.text);
    if (std::find(it->second.begin(), it->second.end(), e.code) == it->second.end()) {
      it->second.push_back(e.code);
    }
  }
  for (const DebianEntry& e : table.buildingCodes) building_.try_emplace(e.text, e.code);
}

const std::vector<std::string>& TableIndex::CodesOf(const std::string& text) const {
  static const std::vector<std::string> none;
  const auto it = codes_.find(text);
  return it == codes_.end() ? none : it->second;
}

std::vector<std::string> TableIndex::FullCodes(const std::string& text) const {
  const std::vector<std::string>& codes = CodesOf(text);
  std::size_t longest = 0;
  for (const std::string& c : codes) longest = std::max(longest, c.size());
  std::vector<std::string> full;
  for (const std::string& c : codes) {
    if (c.size() == longest) full.push_back(c);
  }
  return full;
}

bool TableIndex::HasCode(const std::string& text, const std::string& code) const {
  const std::vector<std::string>& codes = CodesOf(text);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const std::string& TableIndex::BuildingCode(const std::string& utf8Char) const {
  static const std::string none;
  const auto it = building_.find(utf8Char);
  return it == building_.end() ? none : it->second;
}

}  // namespace zm::data
