#include "typing/core/practice_text.h"

#include <algorithm>

#include "common/cp936_text.h"
#include "typing/core/key_characters.h"

namespace zm::typing {
namespace {
constexpr std::size_t kUncodedExamples = 8;
}

PracticeText::PracticeText(const CandidateTable& table, std::string_view bytes) {
  bytes_.reserve(bytes.size());
  starts_.reserve(bytes.size() / 2 + 1);
  ForEachCp936Char(bytes, [&](std::string_view c) {
    if (IsWhitespace(c)) return;
    if (KeyOfCharacter(c) == 0 && table.CheapestCode(c) == nullptr) {
      ++uncoded_;
      if (uncodedExamples_.size() < kUncodedExamples &&
          std::find(uncodedExamples_.begin(), uncodedExamples_.end(), c) ==
              uncodedExamples_.end()) {
        uncodedExamples_.emplace_back(c);
      }
      return;
    }
    bytes_ += c;
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  });
}

}  // namespace zm::typing
