// The scrambled-file reader under both of the dictionary's loaders. The input is a data file's
// plain text, stored scrambled as data/zmmb.en and data/zmcz.en and then loaded as the programs
// load them; scrambling maps texts to files one to one, so every possible file is some input.
// Beyond not crashing, each table must answer as its file says: the code table with the first
// line of each key, the decomposition table with the last line of each character in its range.

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "common/text_lines.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A decomposition line: character, TAB, roots, TAB, base-root codes (the rest of the line).
struct DecompFields {
  std::string_view roots;
  std::string_view baseCodes;
};

DecompFields FieldsOf(std::string_view line) {
  DecompFields fields;
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return fields;
  const std::string_view rest = line.substr(tab + 1);
  const std::size_t second = rest.find('\t');
  fields.roots = rest.substr(0, second);
  if (second != std::string_view::npos) fields.baseCodes = rest.substr(second + 1);
  return fields;
}

void CheckCodeTable(const zm::CodeTable& codes, std::string_view text) {
  std::unordered_map<std::string_view, std::string_view> firstCodeOf;
  std::size_t lines = 0;
  zm::ForEachLine(text, [&](std::string_view line) {
    ++lines;
    const std::size_t tab = line.find('\t');
    const std::string_view code =
        tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    firstCodeOf.try_emplace(line.substr(0, tab), code);
  });
  ZM_FUZZ_EXPECT(codes.EntryCount() == lines);
  for (const auto& [key, code] : firstCodeOf) {
    const std::optional<std::string_view> found = codes.CodeOf(key);
    ZM_FUZZ_EXPECT(found.has_value() && *found == code);
  }
}

void CheckDecompTable(const zm::DecompTable& decomps, std::string_view text) {
  std::unordered_map<char16_t, std::string_view> lastLineOf;
  zm::ForEachLine(text, [&](std::string_view line) {
    if (!line.empty()) lastLineOf[zm::FirstUtf16Unit(line)] = line;
  });
  std::size_t inRange = 0;
  for (const auto& [character, line] : lastLineOf) {
    const std::int32_t slot =
        static_cast<std::int32_t>(character) - zm::DecompTable::kBaseCodePoint;
    const bool listed = slot >= 0 && slot < zm::DecompTable::kSlots;
    const zm::DecompEntry* entry = decomps.DecompOf(line);
    ZM_FUZZ_EXPECT((entry != nullptr) == listed);
    if (!entry) continue;
    ++inRange;
    const DecompFields fields = FieldsOf(line);
    ZM_FUZZ_EXPECT(entry->roots == fields.roots && entry->baseCodes == fields.baseCodes);
  }
  ZM_FUZZ_EXPECT(decomps.EntryCount() == inRange);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = zm::fuzz::InputText(data, size);
  const std::filesystem::path& folder = zm::fuzz::EmptyWorkFolder();
  zm::fuzz::PutScrambledFile(folder / "data" / "zmmb.en", text);
  zm::fuzz::PutScrambledFile(folder / "data" / "zmcz.en", text);

  // The tables' fixed bucket arrays are made once; every load replaces what they held.
  static zm::CodeTable codes;
  static zm::DecompTable decomps;
  zm::ScramblerState state;
  ZM_FUZZ_EXPECT(codes.LoadCodeTable(state, folder));
  ZM_FUZZ_EXPECT(decomps.LoadDecompTable(state, folder));
  CheckCodeTable(codes, text);
  CheckDecompTable(decomps, text);
  return 0;
}
