#pragma once
// Root decompositions of single characters (codepeek's single-character view): for each
// character from U+4E00 to U+9FA3 its roots text and its base-root codes text, built once at
// start from data/zmcz.en (lines of character, TAB, roots, TAB, base-root codes). A character
// whose code no split explains (面 gjkd) has a line whose roots text is a note for the learner
// and whose base-root codes are empty: it has no roots.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/scrambler.h"

namespace zm {

struct DecompEntry {
  std::string_view roots;      // or the note of a character that has no split
  std::string_view baseCodes;  // one code a root, separated by spaces

  // Every root has a code, so a line without codes names no roots: its text is a note.
  bool IsNote() const { return baseCodes.empty(); }
};

class DecompTable {
 public:
  static constexpr std::int32_t kBaseCodePoint = 19968;  // U+4E00
  static constexpr std::int32_t kSlots = 20900;          // U+4E00 .. U+9FA3

  DecompTable();

  // Loads programFolder/data/zmcz.en; a missing file leaves the table empty (not an error).
  bool LoadDecompTable(ScramblerState& state, const std::filesystem::path& programFolder);

  // Builds the table from plain text; for a character listed twice the last line wins. Lines
  // that have no slot (empty, or a first character outside the table's range) are skipped.
  void LoadFromText(std::string text);

  // The entry of the text's first character, or nullptr.
  const DecompEntry* DecompOf(std::string_view text) const;

  std::size_t EntryCount() const;

 private:
  std::string text_;
  std::vector<std::optional<DecompEntry>> slots_;
};

}  // namespace zm
