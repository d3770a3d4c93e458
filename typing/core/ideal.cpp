#include "typing/core/ideal.h"

#include <limits>

#include "typing/core/key_characters.h"

namespace zm::typing {
namespace {

// The one key of a one-key character, as a view that outlives the call.
std::string_view KeyText(char key) {
  static const std::string kKeys = [] {
    std::string keys(128, '\0');
    for (int i = 0; i < 128; ++i) keys[static_cast<std::size_t>(i)] = static_cast<char>(i);
    return keys;
  }();
  return std::string_view(kKeys).substr(static_cast<unsigned char>(key) & 0x7F, 1);
}

}  // namespace

std::string CodeWithSelection(const IdealItem& item) {
  return CodeWithSelection(item.code, item.selection);
}

Ideal::Ideal(const CandidateTable& table, const PracticeText& text)
    : table_(&table), text_(&text), cost_(text.Size() + 1, 0), length_(text.Size(), 0) {
  const std::size_t n = text.Size();
  const std::size_t longest = std::max<std::size_t>(table.LongestItemChars(), 1);
  for (std::size_t i = n; i-- > 0;) {
    std::uint64_t best = std::numeric_limits<std::uint64_t>::max();
    std::size_t bestLength = 1;
    if (KeyOfCharacter(text.Char(i)) != 0) best = 1 + cost_[i + 1];
    const std::size_t reach = std::min(longest, n - i);
    for (std::size_t len = 1; len <= reach; ++len) {
      const ItemCode* way = table.CheapestCode(text.Span(i, i + len));
      if (way == nullptr) continue;
      const std::uint64_t cost = static_cast<std::uint64_t>(way->keys) + cost_[i + len];
      // Among equal costs the longer item wins: a word is one hint where its characters are
      // several.
      if (cost <= best) {
        best = cost;
        bestLength = len;
      }
    }
    // A practice text holds only characters that one of the two covers.
    cost_[i] = best == std::numeric_limits<std::uint64_t>::max() ? cost_[i + 1] : best;
    length_[i] = static_cast<std::uint8_t>(bestLength);
  }
}

IdealItem Ideal::ItemAt(std::size_t pos) const {
  IdealItem item;
  item.begin = pos;
  item.end = pos + length_[pos];
  const std::string_view span = text_->Span(item.begin, item.end);
  const ItemCode* way = table_->CheapestCode(span);
  if (way == nullptr || way->keys + cost_[item.end] != cost_[pos]) {
    item.code = KeyText(KeyOfCharacter(span));
    item.keys = 1;
    item.oneKey = true;
    return item;
  }
  item.code = way->code;
  item.selection = way->selection;
  item.keys = way->keys;
  return item;
}

double Ideal::CodeLength() const {
  return Size() == 0 ? 0.0 : static_cast<double>(TotalKeys()) / static_cast<double>(Size());
}

}  // namespace zm::typing
