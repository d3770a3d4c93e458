#pragma once
// Questions about Debian's Zhengma table that the data set is built from: the codes of a
// character or word, its full code and its word-building code.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/zmdata/debian_table.h"

namespace zm::data {

// Where a character stands in GB2312: level 1 (3,755 common characters), level 2 (3,008 rarer
// ones), or neither.
int Gb2312Level(const std::string& utf8Char);

class TableIndex {
 public:
  explicit TableIndex(const DebianTable& table);

  // All codes of a character or word, in the table's order, no duplicates; empty if unlisted.
  const std::vector<std::string>& CodesOf(const std::string& text) const;
  // Its longest codes: a character's full code (several where the table gives several).
  std::vector<std::string> FullCodes(const std::string& text) const;
  bool HasCode(const std::string& text, const std::string& code) const;
  // The two letters a character contributes to a word's code ("^" lines), or empty.
  const std::string& BuildingCode(const std::string& utf8Char) const;

  // Characters and words in the table's order of first appearance.
  const std::vector<std::string>& Characters() const { return characters_; }
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::unordered_map<std::string, std::vector<std::string>> codes_;
  std::unordered_map<std::string, std::string> building_;
  std::vector<std::string> characters_;
  std::vector<std::string> words_;
};

}  // namespace zm::data
