#include "typing/core/candidate_table.h"

#include "common/cp936_text.h"
#include "common/text_lines.h"

namespace zm::typing {

int KeysOfPlace(std::size_t codeLength, int place, std::size_t count) {
  if (place < 1 || place > kSelectablePlaces) return 0;
  const int letters = static_cast<int>(codeLength);
  return codeLength == kFullCodeLength && count == 1 ? letters : letters + 1;
}

char SelectionKeyOfPlace(std::size_t codeLength, int place, std::size_t count) {
  if (KeysOfPlace(codeLength, place, count) == static_cast<int>(codeLength)) return 0;
  if (place == 1) return ' ';
  return static_cast<char>('0' + place % 10);
}

std::string CodeWithSelection(std::string_view code, char selection) {
  std::string out(code);
  if (selection == ' ') out += '_';
  if (selection >= '0' && selection <= '9') out += selection;
  return out;
}

bool CandidateTable::Load(ScramblerState& state, const std::filesystem::path& programFolder) {
  std::optional<std::string> text = ReadScrambled(state, programFolder / "data" / "zmcand.en");
  LoadFromText(text.value_or(std::string()));
  return text.has_value();
}

void CandidateTable::LoadFromText(std::string text) {
  text_ = std::move(text);
  candidates_.clear();
  codes_.clear();
  cheapest_.clear();
  longestItemChars_ = 0;
  ForEachLine(text_, [&](std::string_view line) {
    std::size_t tab = line.find('\t');
    if (tab == 0 || tab == std::string_view::npos) return;
    const std::string_view code = line.substr(0, tab);
    Range range{candidates_.size(), 0};
    while (tab != std::string_view::npos) {
      const std::size_t next = line.find('\t', tab + 1);
      candidates_.push_back(line.substr(
          tab + 1, next == std::string_view::npos ? std::string_view::npos : next - tab - 1));
      tab = next;
      ++range.count;
    }
    // A code listed twice keeps its first line, as the code table keeps a key's.
    if (!codes_.try_emplace(code, range).second) candidates_.resize(range.first);
  });
  for (const auto& [code, range] : codes_) {
    const std::size_t places = std::min<std::size_t>(range.count, kSelectablePlaces);
    for (std::size_t i = 0; i < places; ++i) {
      const std::string_view item = candidates_[range.first + i];
      if (item.empty()) continue;
      const int place = static_cast<int>(i) + 1;
      const ItemCode way{code, place, KeysOfPlace(code.size(), place, range.count),
                         SelectionKeyOfPlace(code.size(), place, range.count)};
      auto [it, inserted] = cheapest_.try_emplace(item, way);
      if (inserted) {
        longestItemChars_ = std::max(longestItemChars_, Cp936CharCount(item));
        continue;
      }
      const ItemCode& best = it->second;
      const bool cheaper =
          way.keys < best.keys || (way.keys == best.keys && way.place < best.place) ||
          (way.keys == best.keys && way.place == best.place && way.code.data() < best.code.data());
      if (cheaper) it->second = way;
    }
  }
}

std::span<const std::string_view> CandidateTable::Candidates(std::string_view code) const {
  const auto it = codes_.find(code);
  if (it == codes_.end()) return {};
  return std::span<const std::string_view>(candidates_).subspan(it->second.first, it->second.count);
}

const ItemCode* CandidateTable::CheapestCode(std::string_view item) const {
  const auto it = cheapest_.find(item);
  return it == cheapest_.end() ? nullptr : &it->second;
}

}  // namespace zm::typing
