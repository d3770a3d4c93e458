#pragma once
// The candidates of every code in the order the input method offers them, from
// data/zmcand.en (lines of code, then TAB and one candidate each), and for every item (a
// character or word) the cheapest way to type it. Read-only once loaded.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/scrambler.h"

namespace zm::typing {

// Places past this are never offered: digits 1 to 9 and 0 select the first ten.
inline constexpr int kSelectablePlaces = 10;
inline constexpr std::size_t kFullCodeLength = 4;

// How an item is typed: its code, its place among the code's candidates (1 = first), and the
// keys that costs. The selection key is 0 when the item commits by itself, ' ' for space, or
// the digit of its place.
struct ItemCode {
  std::string_view code;
  int place = 0;
  int keys = 0;
  char selection = 0;
};

// Keys to type the candidate at `place` (1-based) of a code with `count` candidates: the code
// and a selection key, except that a full code with one candidate commits by itself. 0 for a
// place that cannot be selected.
int KeysOfPlace(std::size_t codeLength, int place, std::size_t count);
// ' ' for the first place, the digit for places 2 to 10 ("0" for 10), 0 for a code that
// commits alone.
char SelectionKeyOfPlace(std::size_t codeLength, int place, std::size_t count);

// The code as the learner reads it: the letters and the selection key, '_' for space.
std::string CodeWithSelection(std::string_view code, char selection);

class CandidateTable {
 public:
  // Loads programFolder/data/zmcand.en; false (and an empty table) when it cannot be read.
  bool Load(ScramblerState& state, const std::filesystem::path& programFolder);
  // Builds the table from plain text (code page 936). Replaces what the table held.
  void LoadFromText(std::string text);

  // The code's candidates in order (an empty view is a candidate GB18030 could not hold).
  std::span<const std::string_view> Candidates(std::string_view code) const;
  // The cheapest way to type the item, or nullptr when it is not in the table. Among equal
  // costs the earlier place wins, then the code listed first.
  const ItemCode* CheapestCode(std::string_view item) const;
  // The longest item, in characters: the ideal need look no further ahead.
  std::size_t LongestItemChars() const { return longestItemChars_; }
  bool Empty() const { return codes_.empty(); }
  std::size_t ItemCount() const { return cheapest_.size(); }

 private:
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::string text_;  // views point into it
  std::vector<std::string_view> candidates_;
  std::unordered_map<std::string_view, Range> codes_;
  std::unordered_map<std::string_view, ItemCode> cheapest_;
  std::size_t longestItemChars_ = 0;
};

}  // namespace zm::typing
