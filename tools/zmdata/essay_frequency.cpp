/*
 * Reads a word list with weights and sums them into two tables, one by word and one by character,
 * after converting the words to simplified Chinese. Read loads the file and hands its text to
 * FromText, which parses every line before converting anything. The lookups and rankings then use
 * the finished tables, where an absent entry counts as 0.
 */
#include "tools/zmdata/essay_frequency.h"

#include <algorithm>
#include <charconv>

#include "common/atomic_file.h"
#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/source_file.h"

namespace zm::data {
namespace {

// The sort must be stable, since equal counts keep the order the caller gave; candidates the list
// lacks count 0 and stay in the result.
std::vector<std::string> RankBy(std::vector<std::string> texts,
                                const std::unordered_map<std::string, long long>& counts) {
  const auto count = [&](const std::string& t) {
    const auto it = counts.find(t);
    return it == counts.end() ? 0 : it->second;
  };
  std::stable_sort(texts.begin(), texts.end(),
                   [&](const std::string& a, const std::string& b) { return count(a) > count(b); });
  return texts;
}

}  // namespace

EssayFrequency EssayFrequency::Read(const std::filesystem::path& essayFile,
                                    const SimplifiedChinese& simplified) {
  const std::optional<std::string> text = ReadWholeFile(essayFile);
  if (!text) {
    throw DataError("cannot read the frequency list " + essayFile.string() +
                    " (it comes from Debian's package rime-essay; ./run.sh installs it)");
  }
  return FromText(*text, simplified);
}

EssayFrequency EssayFrequency::FromText(std::string_view essayText,
                                        const SimplifiedChinese& simplified) {
  std::vector<std::string> words;
  std::vector<long long> weights;
  std::size_t lineNo = 0;
  ForEachLine(essayText, [&](std::string_view line) {
    // Notes and empty lines are counted too, so the number in an error message matches the file.
    ++lineNo;
    if (line.empty() || line.front() == '#') return;
    const std::size_t tab = line.find('\t');
    // -1 marks a bad record: no tab, an empty word or an unreadable number leaves it in place, and
    // a negative weight in the file is refused by the same test.
    long long weight = -1;
    if (tab != std::string_view::npos && tab > 0) {
      const std::string_view number = line.substr(tab + 1);
      // The whole rest of the line must be the number, so "12x" is refused, as is a value too
      // large for long long.
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), weight);
      if (ec != std::errc() || end != number.data() + number.size()) weight = -1;
    }
    if (weight < 0) {
      throw DataError("frequency list line " + std::to_string(lineNo) +
                      " is not \"word TAB weight\": " + std::string(line));
    }
    words.emplace_back(line.substr(0, tab));
    weights.push_back(weight);
  });
  // Forms that fall together add their weights (爲 and 為 both count for 为).
  EssayFrequency f;
  // The words are converted in one call and matched to their weights by index, so the result must
  // keep their order and number.
  words = simplified.ConvertEach(words);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A character that occurs twice in a word gets the weight twice: 妈妈 with weight 5 adds 10 to 妈
    // but 5 to the word.
    for (const std::string& c : Utf8Chars(words[i])) f.chars_[c] += weights[i];
    f.words_[words[i]] += weights[i];
  }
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
  return RankBy(std::move(candidates), chars_);
}

std::vector<std::string> EssayFrequency::RankWords(std::vector<std::string> candidates) const {
  return RankBy(std::move(candidates), words_);
}

}  // namespace zm::data
