/*
 * Turns a weighted word list into usage counts for simplified words and characters, and ranks
 * candidates by them. Each line's word is first rewritten in simplified form, and its weight is
 * then added to one map by word and to another by character, so lines that simplify alike merge.
 * The Unihan data and the code table are needed only while the list is parsed; later queries are
 * answered from the two maps.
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

// Beyond this many spellings a word keeps its likeliest one; the list's words have at most a
// few characters with more than one simplified form.
constexpr std::size_t kMostSpellings = 64;

// A text without a count ranks as 0 and stays in the result, behind those with a positive count.
// The sort must be stable to keep tied texts in the order given.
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

// Form 0 of each character is taken as its likeliest, so SimplifiedFormsOf must give at least one
// form per character, best first.
std::string Simplified(const std::string& word, const UnihanStructure& unihan,
                       const TableIndex& table) {
  std::vector<std::vector<std::string>> forms;
  std::size_t spellings = 1;
  for (const std::string& c : Utf8Chars(word)) {
    forms.push_back(unihan.SimplifiedFormsOf(c));
    // The cap keeps the product from overflowing on long words, while 65 still reads as too many.
    // Seven characters of two forms each give 2, 4, 8, 16, 32, 64 and then 65 instead of 128.
    spellings = std::min(spellings * forms.back().size(), kMostSpellings + 1);
  }
  const auto spell = [&](const std::vector<std::size_t>& choice) {
    std::string s;
    for (std::size_t i = 0; i < forms.size(); ++i) s += forms[i][choice[i]];
    return s;
  };
  std::vector<std::size_t> choice(forms.size(), 0);
  const std::string likeliest = spell(choice);
  if (spellings == 1 || spellings > kMostSpellings || !table.CodesOf(likeliest).empty())
    return likeliest;
  // The other spellings in turn, until the table lists one.
  while (true) {
    // The choices advance like an odometer, last character fastest. With 2 and 3 forms they run
    // 00, 01, 02, 10, 11, 12: after 02 the last place returns to 0 and carries into the first.
    // When the carry runs off the front, i is 0 and no spelling was listed.
    std::size_t i = forms.size();
    while (i > 0 && ++choice[i - 1] == forms[i - 1].size()) choice[--i] = 0;
    if (i == 0) return likeliest;
    if (std::string s = spell(choice); !table.CodesOf(s).empty()) return s;
  }
}

EssayFrequency EssayFrequency::Read(const std::filesystem::path& essayFile,
                                    const UnihanStructure& unihan, const TableIndex& table) {
  const std::optional<std::string> text = ReadWholeFile(essayFile);
  if (!text) {
    throw DataError("cannot read the frequency list " + essayFile.string() +
                    " (it comes from Debian's package rime-essay; ./run.sh installs it)");
  }
  return FromText(*text, unihan, table);
}

EssayFrequency EssayFrequency::FromText(std::string_view essayText, const UnihanStructure& unihan,
                                        const TableIndex& table) {
  EssayFrequency f;
  std::size_t lineNo = 0;
  ForEachLine(essayText, [&](std::string_view line) {
    // Blank lines and notes are counted too, so that the number in an error matches the file.
    ++lineNo;
    if (line.empty() || line.front() == '#') return;
    const std::size_t tab = line.find('\t');
    long long weight = -1;
    if (tab != std::string_view::npos && tab > 0) {
      const std::string_view number = line.substr(tab + 1);
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), weight);
      // from_chars may store a value before it stops, as 12 for "12x", so the weight is set back
      // to -1 unless the whole field was used. A missing tab, an empty word and a negative weight
      // end in the same error; a weight of 0 is accepted.
      if (ec != std::errc() || end != number.data() + number.size()) weight = -1;
    }
    if (weight < 0) {
      throw DataError("frequency list line " + std::to_string(lineNo) +
                      " is not \"word TAB weight\": " + std::string(line));
    }
    const std::string word = Simplified(std::string(line.substr(0, tab)), unihan, table);
    // A character is counted once per occurrence: one that stands twice in a word of weight 5
    // gains 10.
    for (const std::string& c : Utf8Chars(word)) f.chars_[c] += weight;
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
  return RankBy(std::move(candidates), chars_);
}

std::vector<std::string> EssayFrequency::RankWords(std::vector<std::string> candidates) const {
  return RankBy(std::move(candidates), words_);
}

}  // namespace zm::data
