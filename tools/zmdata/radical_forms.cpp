/*
 * Holds the listed shapes of each radical and answers in both directions: from a radical to its
 * forms and from a form back to its radical's character. Records are checked once while loading;
 * characters themselves come from the UnihanStructure passed to each lookup.
 */
#include "tools/zmdata/radical_forms.h"

#include <algorithm>

#include "tools/zmdata/debian_table.h"

namespace zm::data {
namespace {

// Accepts "85" and "120'", but not "'" (no digit first) or "85'a" (more than the mark follows).
bool IsRadicalNumber(const std::string& text) {
  const std::size_t digits = text.find_first_not_of("0123456789");
  if (digits == 0) return false;
  return digits == std::string::npos || text.substr(digits) == "'";
}

}  // namespace

RadicalForms RadicalForms::Read(const std::filesystem::path& file) {
  return FromLines(ReadSourceFile(file, 2, 2));
}

RadicalForms RadicalForms::FromLines(const std::vector<SourceLine>& lines) {
  RadicalForms forms;
  for (const SourceLine& line : lines) {
    if (!IsRadicalNumber(line.fields[0])) {
      throw DataError(
          line.Where("a radical is a number, with ' for a simplified form: " + line.fields[0]));
    }
    // emplace keeps the first entry, so a repeated radical is reported instead of lost; "120" and
    // "120'" are different keys.
    if (!forms.forms_.emplace(line.fields[0], Utf8Chars(line.fields[1])).second) {
      throw DataError(line.Where("the radical " + line.fields[0] + " is listed twice"));
    }
  }
  return forms;
}

std::vector<std::string> RadicalForms::FormsOf(const std::string& radical,
                                               const UnihanStructure& unihan) const {
  // A listed line replaces the default: the radical's own character is then returned only if the
  // line names it.
  if (const auto it = forms_.find(radical); it != forms_.end()) return it->second;
  const std::string& own = unihan.RadicalCharacter(radical);
  if (own.empty()) return {};
  return {own};
}

std::string RadicalForms::RadicalCharacterOf(const std::string& form,
                                             const UnihanStructure& unihan) const {
  // Keys are ordered as text, so for a form listed under both "120" and "85" the answer is 120's
  // character.
  for (const auto& [radical, forms] : forms_) {
    if (std::find(forms.begin(), forms.end(), form) != forms.end())
      return unihan.RadicalCharacter(radical);
  }
  return {};
}

}  // namespace zm::data
