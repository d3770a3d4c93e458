#include "tools/zmdata/essay_frequency.h"

#include <algorithm>
#include <charconv>

#include "common/atomic_file.h"
#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/source_file.h"

namespace zm::data {

EssayFrequency EssayFrequency::Read(const std::filesystem::path& essayFile, const UnihanStructure& unihan) {
  const std::optional<std::string> text = ReadWholeFile(essayFile);
  if (!text) {
    throw DataError("cannot read the frequency list " + essayFile.string() +
                    " (it comes from Debian's package rime-essay; ./run.sh installs it)");
  }
  return FromText(*text, unihan);
}

EssayFrequency EssayFrequency::FromText(std::string_view essayText, const UnihanStructure& unihan) {
  EssayFrequency f;
  std::size_t lineNo = 0;
  ForEachLine(essayText, [&](std::string_view line) {
    ++lineNo;
    if (line.empty() || line.front() == '#') return;
    const std::size_t tab = line.find('\t');
    long long weight = -1;
    if (tab != std::string_view::npos && tab > 0) {
      const std::string_view number = line.substr(tab + 1);
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), weight);
      if (ec != std::errc() || end != number.data() + number.size()) weight = -1;
    }
    if (weight < 0) {
      throw DataError("frequency list line " + std::to_string(lineNo) + " is not \"word TAB weight\": " +
                      std::string(line));
    }
    std::string word;
    for (const std::string& c : Utf8Chars(std::string(line.substr(0, tab)))) {
      const std::string& simplified = unihan.SimplifiedOf(c);
      word += simplified;
      f.chars_[simplified] += weight;
    }
    f.words_[word] += weight;
  });
  return f;
}

long long EssayFrequency::CharacterFrequency(const std::string& utf8Char) const {
  const auto it = chars_.find(utf8Char);
  return it == chars_.end() ? 0 : it->second;
}

long long EssayFrequency::WordFrequency(const std::string& utf8Word) const {
  const auto it = words_.find(utf8Word);
  return it == words_.end() ? 0 : it->second;
}

std::vector<std::string> EssayFrequency::RankCharacters(std::vector<std::string> candidates) const {
  std::stable_sort(candidates.begin(), candidates.end(), [&](const std::string& a, const std::string& b) {
    return CharacterFrequency(a) > CharacterFrequency(b);
  });
  return candidates;
}

}  // namespace zm::data
