#pragma once
// What the learner has committed against the text: each character of the text is typed right,
// typed wrong, or still to come; a wrong character is marked the moment it is committed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "typing/core/practice_text.h"

namespace zm::typing {

enum class Mark : std::uint8_t { ToCome, Right, Wrong };

class TextMarks {
 public:
  explicit TextMarks(const PracticeText& text) : text_(&text) {}

  // Appends committed characters (code page 936); what runs past the end of the text is
  // dropped. Returns how many were taken.
  std::size_t Commit(std::string_view committed);
  // Takes the last committed character back; false when there is none.
  bool EraseLast();

  std::size_t Typed() const { return typed_.size(); }
  std::size_t Right() const { return right_; }
  std::size_t Wrong() const { return typed_.size() - right_; }
  Mark MarkAt(std::size_t i) const;
  std::string_view TypedAt(std::size_t i) const { return typed_[i]; }
  bool Finished() const { return !text_->Empty() && typed_.size() == text_->Size(); }

 private:
  const PracticeText* text_;
  std::vector<std::string> typed_;  // one committed character per position
  std::size_t right_ = 0;
};

}  // namespace zm::typing
