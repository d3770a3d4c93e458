#include "tools/zmdata/code_table_builder.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "common/cp936_text.h"

namespace zm::data {

CodeTableText BuildCodeTableText(const DebianTable& table) {
  std::vector<std::string> order;
  std::unordered_map<std::string, std::vector<std::string>> codesOf;
  for (const DebianEntry& e : table.entries) {
    auto [it, inserted] = codesOf.try_emplace(e.text);
    if (inserted) order.push_back(e.text);
    if (std::find(it->second.begin(), it->second.end(), e.code) == it->second.end()) {
      it->second.push_back(e.code);
    }
  }
  CodeTableText built;
  std::string& out = built.text;
  for (const std::string& text : order) {
    const std::optional<std::string> key = Utf8ToCp936Exact(text);
    if (!key) {
      built.skippedKeys.push_back(text);
      continue;
    }
    std::vector<std::string>& codes = codesOf[text];
    std::stable_sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
      return a.size() < b.size();
    });
    out += *key;
    out += '\t';
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (i) out += ' ';
      out += codes[i];
    }
    out += "\r\n";
    ++built.keys;
  }
  return built;
}

}  // namespace zm::data
