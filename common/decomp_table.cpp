#include "common/decomp_table.h"

#include <algorithm>

#include "common/cp936_text.h"
#include "common/text_lines.h"

namespace zm {
namespace {

std::optional<std::size_t> SlotOf(std::string_view text) {
  const std::int32_t slot =
      static_cast<std::int32_t>(FirstUtf16Unit(text)) - DecompTable::kBaseCodePoint;
  if (text.empty() || slot < 0 || slot >= DecompTable::kSlots) return std::nullopt;
  return static_cast<std::size_t>(slot);
}

}  // namespace

DecompTable::DecompTable() : slots_(kSlots) {}

bool DecompTable::LoadDecompTable(ScramblerState& state,
                                  const std::filesystem::path& programFolder) {
  std::optional<std::string> text = ReadScrambled(state, programFolder / "data" / "zmcz.en");
  LoadFromText(text ? std::move(*text) : std::string());
  return text.has_value();
}

void DecompTable::LoadFromText(std::string text) {
  text_ = std::move(text);
  std::fill(slots_.begin(), slots_.end(), std::nullopt);
  ForEachLine(text_, [&](std::string_view line) {
    const std::optional<std::size_t> slot = SlotOf(line);
    if (!slot) return;
    DecompEntry entry;
    const std::size_t tab1 = line.find('\t');
    if (tab1 != std::string_view::npos) {
      const std::string_view rest = line.substr(tab1 + 1);
      const std::size_t tab2 = rest.find('\t');
      entry.roots = rest.substr(0, tab2);
      if (tab2 != std::string_view::npos) entry.baseCodes = rest.substr(tab2 + 1);
    }
    slots_[*slot] = entry;
  });
}

const DecompEntry* DecompTable::DecompOf(std::string_view text) const {
  const std::optional<std::size_t> slot = SlotOf(text);
  if (!slot || !slots_[*slot]) return nullptr;
  return &*slots_[*slot];
}

std::size_t DecompTable::EntryCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s.has_value(); }));
}

}  // namespace zm
