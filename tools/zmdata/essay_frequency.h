#pragma once
// How often characters and words are used, from Debian's rime-essay word list
// (/usr/share/rime-data/essay.txt, LGPL-3): one "word TAB weight" line per word, the weight
// being how often the word was seen. The list writes mostly traditional characters; each is
// read as its simplified form (Unihan's kSimplifiedVariant, the first one listed, unless the
// character is listed as its own simplified form), so that 說 counts for 说 and 後 for 后.
//
//   word frequency:      the sum of the weights of the lines whose word reads as that word;
//   character frequency: the sum over all lines of weight × how often the character occurs in
//                        the line's word (as read simplified).

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

class EssayFrequency {
 public:
  // Throws DataError naming the package rime-essay when the file cannot be read, and the line
  // of a malformed record.
  static EssayFrequency Read(const std::filesystem::path& essayFile, const UnihanStructure& unihan);
  static EssayFrequency FromText(std::string_view essayText, const UnihanStructure& unihan);

  long long CharacterFrequency(const std::string& utf8Char) const;
  long long WordFrequency(const std::string& utf8Word) const;

  // The characters among `candidates`, most frequent first; ties keep the candidates' order.
  std::vector<std::string> RankCharacters(std::vector<std::string> candidates) const;

 private:
  std::unordered_map<std::string, long long> chars_;
  std::unordered_map<std::string, long long> words_;
};

}  // namespace zm::data
