/*
 * Keeps the committed characters position by position beside the practice text, with a running
 * count of the right ones that both adding and erasing must keep in step.
 */
#include "typing/core/text_marks.h"

#include "common/cp936_text.h"

namespace zm::typing {

std::size_t TextMarks::Commit(std::string_view committed) {
  std::size_t taken = 0;
  ForEachCp936Char(committed, [&](std::string_view c) {
    if (typed_.size() == text_->Size()) return;
    if (c == text_->Char(typed_.size())) ++right_;
    typed_.emplace_back(c);
    ++taken;
  });
  return taken;
}

bool TextMarks::EraseLast() {
  if (typed_.empty()) return false;
  // Compared before pop_back, while the character is still there to judge.
  if (typed_.back() == text_->Char(typed_.size() - 1)) --right_;
  typed_.pop_back();
  return true;
}

Mark TextMarks::MarkAt(std::size_t i) const {
  if (i >= typed_.size()) return Mark::ToCome;
  return typed_[i] == text_->Char(i) ? Mark::Right : Mark::Wrong;
}

}  // namespace zm::typing
