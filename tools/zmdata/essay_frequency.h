#pragma once
// How often characters and words are used, from Debian's rime-essay word list
// (/usr/share/rime-data/essay.txt, LGPL-3): one "word TAB weight" line per word, the weight
// being how often the word was seen. The list writes mostly traditional characters; each line is
// read as simplified Chinese writes it (Simplified below), so that 說 counts for 说 and 後 for 后.
//
//   word frequency:      the sum of the weights of the lines whose word reads as that word
//                        (裡面 and 裏面 both count for 里面);
//   character frequency: the sum over all lines of weight × how often the character occurs in
//                        the line's word (as read simplified).

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

class EssayFrequency {
 public:
  // Throws DataError naming the package rime-essay when the file cannot be read, and the line
  // of a malformed record. The table settles how a line is read where a character has several
  // simplified forms.
  static EssayFrequency Read(const std::filesystem::path& essayFile, const UnihanStructure& unihan,
                             const TableIndex& table);
  static EssayFrequency FromText(std::string_view essayText, const UnihanStructure& unihan,
                                 const TableIndex& table);

  long long CharacterFrequency(const std::string& utf8Char) const;
  long long WordFrequency(const std::string& utf8Word) const;

  // The characters (words) among `candidates`, most frequent first; ties keep the candidates'
  // order.
  std::vector<std::string> RankCharacters(std::vector<std::string> candidates) const;
  std::vector<std::string> RankWords(std::vector<std::string> candidates) const;

 private:
  std::unordered_map<std::string, long long> chars_;
  std::unordered_map<std::string, long long> words_;
};

// A word of the list as simplified Chinese writes it: each character takes its likeliest
// simplified form (干 for 乾, 着 for 著, 里 for 裡), unless other forms give a text the table
// lists where that one does not (乾隆 stays 乾隆, 著名 stays 著名).
std::string Simplified(const std::string& word, const UnihanStructure& unihan,
                       const TableIndex& table);

}  // namespace zm::data
