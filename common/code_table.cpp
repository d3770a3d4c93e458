#include "common/code_table.h"

#include <algorithm>

#include "common/text_lines.h"

namespace zm {

std::int32_t HashValue(std::string_view key) {
  std::uint32_t h = 0;  // unsigned so that the sums wrap without undefined behaviour
  for (const char byte : key) {
    if (byte == '\0') break;
    const auto sh = static_cast<std::int32_t>(h);
    const auto left = h << 5;
    const auto right = static_cast<std::uint32_t>(sh >> 2);  // arithmetic: keeps the sign
    const auto b =
        static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
    h ^= left + right + b;
  }
  return static_cast<std::int32_t>(h);
}

std::int32_t BucketOfHash(std::int32_t h) {
  // -2^31 has no positive counterpart; its magnitude 2^31, taken unsigned, still folds into
  // the table like every other value.
  const auto u = static_cast<std::uint32_t>(h);
  const std::uint32_t magnitude = h > 0 ? u : (0u - u);
  return static_cast<std::int32_t>(magnitude % static_cast<std::uint32_t>(kCodeTableBuckets));
}

CodeTable::CodeTable() : heads_(kCodeTableBuckets, -1) {}

bool CodeTable::LoadCodeTable(ScramblerState& state, const std::filesystem::path& programFolder) {
  std::optional<std::string> text = ReadScrambled(state, programFolder / "data" / "zmmb.en");
  LoadFromText(text ? std::move(*text) : std::string());
  return text.has_value();
}

void CodeTable::LoadFromText(std::string text) {
  text_ = std::move(text);
  entries_.clear();
  // One entry per line: sizing the list once spares a cold start the page faults of regrowth.
  entries_.reserve(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1);
  std::fill(heads_.begin(), heads_.end(), -1);

  ForEachLine(text_, [&](std::string_view line) {
    const std::size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    const std::string_view code =
        tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    const auto offsetOf = [&](std::string_view part) {
      return static_cast<std::uint32_t>(part.empty() ? 0 : part.data() - text_.data());
    };
    entries_.push_back({offsetOf(key), static_cast<std::uint32_t>(key.size()), offsetOf(code),
                        static_cast<std::uint32_t>(code.size()), -1});
  });

  // Linking the lines from last to first at each chain's head gives every chain the file order
  // that tail insertion would, in constant time per line: the first line of a key is reached
  // first, later duplicates never.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    Entry& e = entries_[i];
    const std::int32_t bucket = HashKey(std::string_view(text_.data() + e.keyOffset, e.keyLength));
    e.next = heads_[bucket];
    heads_[bucket] = static_cast<std::int32_t>(i);
  }
}

std::optional<std::string_view> CodeTable::CodeOf(std::string_view key) const {
  for (std::int32_t i = heads_[HashKey(key)]; i >= 0; i = entries_[i].next) {
    const Entry& e = entries_[i];
    if (std::string_view(text_.data() + e.keyOffset, e.keyLength) == key) {
      return std::string_view(text_.data() + e.codeOffset, e.codeLength);
    }
  }
  return std::nullopt;
}

}  // namespace zm
