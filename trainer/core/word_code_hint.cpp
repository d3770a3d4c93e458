/*
 * Explains a word's four-letter code by cutting it into the letters its characters contribute.
 * WordCodeHint tries the word's codes in table order and returns the hint for the first one whose
 * pieces each begin a code of their own character.
 */
#include "trainer/core/word_code_hint.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/cp936_text.h"
#include "trainer/core/texts.h"

namespace zm::trainer {
namespace {

// The views point into `list` and last only as long as its bytes; repeated spaces yield no empty
// codes.
std::vector<std::string_view> Codes(std::string_view list) {
  std::vector<std::string_view> codes;
  for (std::size_t pos = 0; pos < list.size();) {
    const std::size_t end = std::min(list.find(' ', pos), list.size());
    if (end > pos) codes.push_back(list.substr(pos, end - pos));
    pos = end + 1;
  }
  return codes;
}

// The letters each character gives to a word of `characters` characters.
std::vector<std::size_t> LettersPerCharacter(std::size_t characters) {
  // Each split sums to four, so it uses up a four-letter code exactly.
  if (characters == 2) return {2, 2};
  if (characters == 3) return {1, 2, 1};
  return {1, 1, 1, 1};
}

// True when one of the character's codes begins with the letters it is said to give.
bool BearsOut(const CodeTable& table, std::string_view character, std::string_view letters) {
  const std::optional<std::string_view> codes = table.CodeOf(character);
  if (!codes) return false;
  for (const std::string_view code : Codes(*codes)) {
    if (code.starts_with(letters)) return true;
  }
  return false;
}

}  // namespace

std::string WordCodeHint(std::string_view word, const CodeTable& table, bool capitals) {
  std::vector<std::string_view> characters;
  ForEachCp936Char(word, [&](std::string_view c) { characters.push_back(c); });
  const std::optional<std::string_view> wordCodes = table.CodeOf(word);
  if (characters.size() < 2 || !wordCodes) return {};
  const std::vector<std::size_t> letters = LettersPerCharacter(characters.size());
  for (const std::string_view code : Codes(*wordCodes)) {
    // A one-letter code could leave `at` past its end, where substr throws.
    if (code.size() != 4) continue;
    std::string hint;
    std::size_t at = 0;
    bool bornOut = true;
    // Stops at the first piece not borne out; the half-built hint is then dropped and the next
    // code starts afresh.
    for (std::size_t i = 0; i < letters.size() && bornOut; ++i) {
      const std::string_view given = code.substr(at, letters[i]);
      at += letters[i];
      bornOut = BearsOut(table, characters[i], given);
      if (i > 0) hint += Texts().WordHintPlus;
      // The case is set on a copy, after the lookup has compared the letters as the table holds
      // them.
      std::string shown(given);
      SetAsciiCase(shown, capitals);
      hint += std::string(characters[i]) + " " + shown;
    }
    if (!bornOut) continue;
    std::string shown(code);
    SetAsciiCase(shown, capitals);
    return hint + Texts().WordHintArrow + shown;
  }
  return {};
}

}  // namespace zm::trainer
