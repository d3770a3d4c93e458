#include "typing/core/table_engine.h"

#include "common/cp936_text.h"
#include "typing/core/key_characters.h"

namespace zm::typing {

std::span<const std::string_view> TableEngine::Candidates() const {
  const std::span<const std::string_view> all = table_->Candidates(code_);
  return all.first(std::min<std::size_t>(all.size(), kSelectablePlaces));
}

void TableEngine::CommitPlace(int place, EngineStep& step) {
  const auto offered = Candidates();
  if (place < 1 || static_cast<std::size_t>(place) > offered.size()) return;
  const std::string_view item = offered[static_cast<std::size_t>(place) - 1];
  if (item.empty()) return;  // a candidate the table could not hold: nothing to commit
  step.text += item;
  const std::size_t chars = Cp936CharCount(item);
  if (chars > 1) step.wordChars += chars;
  step.place = place;
  code_.clear();
}

EngineStep TableEngine::Press(char key, std::string_view expected) {
  EngineStep step;
  if (key >= 'a' && key <= 'z') {
    // A fifth letter takes the full code's first candidate, as table input methods do.
    if (code_.size() == kFullCodeLength) {
      CommitPlace(1, step);
      code_.clear();
    }
    code_ += key;
    if (code_.size() == kFullCodeLength && table_->Candidates(code_).size() == 1) {
      CommitPlace(1, step);
    }
    return step;
  }
  if (key == kBackspaceKey) {
    if (code_.empty()) {
      step.eraseCommitted = true;
    } else {
      code_.pop_back();
    }
    return step;
  }
  if (key == kEscapeKey) {
    code_.clear();
    return step;
  }
  if (key == ' ') {
    if (!code_.empty()) {
      CommitPlace(1, step);
      code_.clear();  // a code without candidates goes, as space would clear it
    }
    return step;
  }
  if (key >= '0' && key <= '9' && !code_.empty()) {
    CommitPlace(key == '0' ? 10 : key - '0', step);
    return step;
  }
  // Any other key types its own character, after the first candidate of a pending code.
  if (!code_.empty()) {
    CommitPlace(1, step);
    code_.clear();
  }
  if (key >= 'A' && key <= 'Z') {
    const char lower = static_cast<char>(key - 'A' + 'a');
    const bool asText = expected.size() == 1 && (expected[0] == key || expected[0] == lower);
    step.text += asText ? expected : std::string_view(&key, 1);
    return step;
  }
  if (KeyTypes(key, expected)) {
    step.text += expected;
  } else {
    step.text += CharacterOfKey(key);
  }
  return step;
}

}  // namespace zm::typing
