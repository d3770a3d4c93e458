#pragma once
// The ideal of a text: its cheapest segmentation into items of the table and one-key characters.
// Worked out once from the end of the text, so that the cheapest way on from any place (where a
// learner stands after leaving the ideal path) is known without working it out again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "typing/core/candidate_table.h"
#include "typing/core/practice_text.h"

namespace zm::typing {

struct IdealItem {
  std::size_t begin = 0;  // characters [begin, end) of the text
  std::size_t end = 0;
  std::string_view code;  // the letters, or the one key of a one-key character
  char selection = 0;     // ' ' for space, a digit, or 0 when nothing follows the code
  int keys = 0;
  bool oneKey = false;  // a character typed with a key of its own, not a code of the table
};

// The code as the ideal view shows it: the selection key written '_' for space or its digit.
std::string CodeWithSelection(const IdealItem& item);

class Ideal {
 public:
  Ideal() = default;
  Ideal(const CandidateTable& table, const PracticeText& text);

  std::size_t Size() const { return length_.size(); }
  // Keys of the cheapest way to type the text from character `pos` on.
  std::uint64_t KeysFrom(std::size_t pos) const { return pos < cost_.size() ? cost_[pos] : 0; }
  std::uint64_t TotalKeys() const { return KeysFrom(0); }
  // The item the cheapest way types at `pos` (pos < Size()).
  IdealItem ItemAt(std::size_t pos) const;
  // 理论码长: ideal keys per character, 0 for an empty text.
  double CodeLength() const;

 private:
  const CandidateTable* table_ = nullptr;
  const PracticeText* text_ = nullptr;
  std::vector<std::uint64_t> cost_;   // cost_[i]: keys from i on; one past the end is 0
  std::vector<std::uint8_t> length_;  // characters of the item chosen at i
};

}  // namespace zm::typing
