#pragma once
// How often characters and words are used, from Debian's rime-essay word list
// (/usr/share/rime-data/essay.txt, LGPL-3): one "word TAB weight" line per word, the weight
// being how often the word was seen. The list writes OpenCC's standard traditional characters
// (爲 喫 羣 說 後); each word is read as OpenCC's t2s conversion writes it in simplified Chinese,
// so that 爲 counts for 为, 說 for 说 and 後 for 后.
//
//   word frequency:      the sum of the weights of the lines whose word converts to that word
//                        (裡面 and 裏面 both count for 里面);
//   character frequency: the sum over all lines of weight × how often the character occurs in
//                        the line's word (as read simplified).

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/zmdata/simplified_chinese.h"

namespace zm::data {

class EssayFrequency {
 public:
  // Throws DataError naming the package rime-essay when the file cannot be read, and the line
  // of a malformed record.
  static EssayFrequency Read(const std::filesystem::path& essayFile,
                             const SimplifiedChinese& simplified);
  static EssayFrequency FromText(std::string_view essayText, const SimplifiedChinese& simplified);

  long long CharacterFrequency(const std::string& utf8Char) const;
  long long WordFrequency(const std::string& utf8Word) const;

  // The characters (words) among `candidates`, most frequent first; ties keep the candidates'
  // order (the table's, for the units).
  std::vector<std::string> RankCharacters(std::vector<std::string> candidates) const;
  std::vector<std::string> RankWords(std::vector<std::string> candidates) const;

 private:
  std::unordered_map<std::string, long long> chars_;
  std::unordered_map<std::string, long long> words_;
};

}  // namespace zm::data
