#pragma once
// The code dictionary: what is the Zhengma code of a character or word? Built once at start
// from data/zmmb.en (lines of key, TAB, code) and read-only afterwards.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/scrambler.h"

namespace zm {

inline constexpr std::int32_t kCodeTableBuckets = 500000;

// The signed-byte shift-xor hash of a key (bytes taken as -128..127, arithmetic right shift).
std::int32_t HashValue(std::string_view key);
// Folds a hash value into 0 .. kCodeTableBuckets - 1 by its magnitude.
std::int32_t BucketOfHash(std::int32_t h);
// Bucket of a key.
inline std::int32_t HashKey(std::string_view key) { return BucketOfHash(HashValue(key)); }

class CodeTable {
 public:
  CodeTable();

  // Loads programFolder/data/zmmb.en. A missing or unreadable file leaves the table empty,
  // which answers every lookup with none; that is not an error. Returns whether it was read.
  bool LoadCodeTable(ScramblerState& state, const std::filesystem::path& programFolder);

  // Builds the table from plain text (code page 936). Replaces what the table held.
  void LoadFromText(std::string text);

  // The code of the first line whose key equals `key` byte for byte, or none. An entry with an
  // empty code is found (and gives an empty code). The view stays valid while the table lives.
  std::optional<std::string_view> CodeOf(std::string_view key) const;

  std::size_t EntryCount() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint32_t keyOffset;
    std::uint32_t keyLength;
    std::uint32_t codeOffset;
    std::uint32_t codeLength;
    std::int32_t next;  // index of the next entry of the bucket, -1 at the chain's end
  };

  std::string text_;  // the plain text; entries point into it
  std::vector<Entry> entries_;
  std::vector<std::int32_t> heads_;  // first entry of each bucket, -1 when empty
};

}  // namespace zm
