#pragma once
// A text to type along: what is left of a loaded text once the characters nobody types are
// taken out, kept as code page 936 (GB18030) bytes with the place of every character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "typing/core/candidate_table.h"

namespace zm::typing {

class PracticeText {
 public:
  PracticeText() = default;
  // Drops whitespace, and the characters that neither the table nor a key of their own covers;
  // those are counted apart (Uncoded) and a few of them kept to be named. Stops after
  // `maxChars` characters, and says so (Truncated).
  PracticeText(const CandidateTable& table, std::string_view bytes,
               std::size_t maxChars = static_cast<std::size_t>(-1));

  std::size_t Size() const { return starts_.size() - 1; }
  bool Empty() const { return Size() == 0; }
  std::string_view Char(std::size_t i) const { return Span(i, i + 1); }
  // The characters [begin, end).
  std::string_view Span(std::size_t begin, std::size_t end) const {
    return std::string_view(bytes_).substr(starts_[begin], starts_[end] - starts_[begin]);
  }
  const std::string& Bytes() const { return bytes_; }

  std::size_t Uncoded() const { return uncoded_; }
  bool Truncated() const { return truncated_; }
  // Up to a handful of the distinct uncoded characters, in the order met.
  const std::vector<std::string>& UncodedExamples() const { return uncodedExamples_; }

 private:
  std::string bytes_;
  std::vector<std::uint32_t> starts_{
      0};  // starts_[i] is where character i begins; one past the end last
  std::size_t uncoded_ = 0;
  bool truncated_ = false;
  std::vector<std::string> uncodedExamples_;
};

}  // namespace zm::typing
