#include "tools/zmdata/candidate_order.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/cp936_text.h"

namespace zm::data {

std::string BuildCandidateOrderText(const DebianTable& table) {
  std::vector<std::string> order;
  std::unordered_map<std::string, std::vector<std::string>> candidatesOf;
  for (const DebianEntry& e : table.entries) {
    auto [it, inserted] = candidatesOf.try_emplace(e.code);
    if (inserted) order.push_back(e.code);
    std::vector<std::string>& candidates = it->second;
    if (std::find(candidates.begin(), candidates.end(), e.text) == candidates.end()) {
      candidates.push_back(e.text);
    }
  }
  std::string out;
  for (const std::string& code : order) {
    out += code;
    for (const std::string& text : candidatesOf[code]) {
      out += '\t';
      out += Utf8ToCp936Exact(text).value_or(std::string());
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace zm::data
