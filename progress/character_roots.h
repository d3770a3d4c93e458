#pragma once
// The roots of a character as the decomposition table gives them, each with its code, in UTF-8
// as the store keeps its texts. A character the table has no line for but which is a root of
// others (a root drilled on its own) is its own root; one whose line is a note (面) has none.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/decomp_table.h"

namespace zm::progress {

struct RootOfCharacter {
  std::string root;
  std::string code;  // its base-root code
};

class CharacterRoots {
 public:
  explicit CharacterRoots(const DecompTable& table);
  // Empty for a character that is neither in the table nor a root.
  const std::vector<RootOfCharacter>& Of(std::string_view character) const;

 private:
  const DecompTable& table_;
  std::unordered_map<std::string, std::string> rootCodes_;  // every root of the table
  mutable std::unordered_map<std::string, std::vector<RootOfCharacter>> known_;
};

}  // namespace zm::progress
