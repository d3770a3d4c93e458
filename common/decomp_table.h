#pragma once
// Root decompositions of single characters (codepeek's single-character view): for each
// character from U+4E00 to U+9FA3 its roots text and its base-root codes text, built once at
// start from data/zmcz.en (lines of character, TAB, roots, TAB, base-root codes).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/scrambler.h"

namespace zm {

struct DecompEntry {
  std::string_view roots;
  std::string_view baseCodes;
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
