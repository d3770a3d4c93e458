#pragma once
// The word rule of a lookup: the input is split into words at ASCII and ideographic spaces,
// each word is looked up whole, and a word that is not listed is looked up character by
// character unless the whole input is at most two bytes long. codepeek's display and the
// zmcode tool both answer by it.

#include <string>
#include <string_view>

#include "common/code_table.h"
#include "common/cp936_text.h"

namespace zm {

struct WordSplit {
  std::string_view word;
  std::string_view rest;  // at most kMaxRestBytes
};

inline constexpr std::size_t kMaxRestBytes = 1000;

// Splits off the text before the first ASCII space or ideographic space (A1 A1, matched only
// where a character starts). A separator at the start gives an empty word.
WordSplit SplitWord(std::string_view pending);

// A result line: the text, the full-width colon "：", the code.
void AssignResultLine(std::string& line, std::string_view text, std::string_view code);

// Calls found(text, code) for each result line of `input`, in order.
template <typename Found>
void LookUpWords(const CodeTable& codes, std::string_view input, Found&& found) {
  const bool perCharacter = input.size() > 2;
  for (std::string_view pending = input; !pending.empty();) {
    const WordSplit split = SplitWord(pending);
    pending = split.rest;
    if (const auto code = codes.CodeOf(split.word)) {
      found(split.word, *code);
    } else if (perCharacter) {
      ForEachCp936Char(split.word, [&](std::string_view character) {
        if (const auto c = codes.CodeOf(character)) found(character, *c);
      });
    }
  }
}

}  // namespace zm
