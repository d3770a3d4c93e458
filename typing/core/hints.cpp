/*
 * Counts an item's quick, economical typings in Record and lets HintsFrom, in fading mode only,
 * leave out items whose count has reached the threshold.
 */
#include "typing/core/hints.h"

namespace zm::typing {

void HintFading::Record(std::string_view item, int keysSpent, int idealKeys, std::int64_t ms) {
  // Both limits are inclusive: at the default 300 ms per key, an item of three ideal keys may take
  // up to 900 ms.
  if (keysSpent > idealKeys || ms > msPerKey * idealKeys) return;
  ++fastTypings_[std::string(item)];
}

int HintFading::TimesOf(std::string_view item) const {
  const auto it = fastTypings_.find(std::string(item));
  return it == fastTypings_.end() ? 0 : it->second;
}

bool HintFading::Withdrawn(std::string_view item) const { return TimesOf(item) >= times; }

std::vector<Hint> HintsFrom(const Ideal& ideal, const PracticeText& text, std::size_t pos,
                            std::size_t maxItems, HintMode mode, const HintFading& fading) {
  std::vector<Hint> hints;
  if (mode == HintMode::Off) return hints;
  for (std::size_t n = 0; n < maxItems && pos < text.Size(); ++n) {
    const IdealItem item = ideal.ItemAt(pos);
    // Moves on before the skip below, so a withdrawn item still uses up one of the maxItems turns.
    pos = item.end;
    if (mode == HintMode::Fading && fading.Withdrawn(text.Span(item.begin, item.end))) continue;
    hints.push_back(
        Hint{item.begin, item.end, std::string(item.code), item.selection, item.keys, item.oneKey});
  }
  return hints;
}

}  // namespace zm::typing
