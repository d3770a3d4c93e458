/*
 * Filters raw bytes one character at a time into a packed string and a list of offsets; each kept
 * character adds its end offset, so a span needs just two lookups.
 */
#include "typing/core/practice_text.h"

#include <algorithm>

#include "common/cp936_text.h"
#include "typing/core/key_characters.h"

namespace zm::typing {
namespace {
constexpr std::size_t kUncodedExamples = 8;
}

PracticeText::PracticeText(const CandidateTable& table, std::string_view bytes,
                           std::size_t maxChars) {
  bytes_.reserve(std::min(bytes.size(), maxChars * 2));
  // One entry more than the characters, for the leading 0.
  starts_.reserve(std::min(bytes.size() / 2, maxChars) + 1);
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t len = Cp936CharLength(bytes, pos);
    const std::string_view c = bytes.substr(pos, len);
    pos += len;
    if (IsWhitespace(c)) continue;
    if (KeyOfCharacter(c) == 0 && table.CheapestCode(c) == nullptr) {
      ++uncoded_;
      if (uncodedExamples_.size() < kUncodedExamples &&
          std::find(uncodedExamples_.begin(), uncodedExamples_.end(), c) ==
              uncodedExamples_.end()) {
        uncodedExamples_.emplace_back(c);
      }
      continue;
    }
    // Tested only once another character would be kept, so blanks after exactly maxChars
    // characters do not mark the text truncated.
    if (Size() == maxChars) {
      truncated_ = true;
      break;
    }
    bytes_ += c;
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  }
}

}  // namespace zm::typing
