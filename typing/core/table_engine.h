#pragma once
// A Zhengma table input method built in, so that every key is seen and counted: letters build a
// code, its candidates show in the table's order with their digits, space takes the first, a
// digit its place, a four-letter code with one candidate commits at once, Backspace edits the
// code (and, once it is empty, asks for the last committed character to go), Esc clears it.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "typing/core/candidate_table.h"

namespace zm::typing {

// Keys as the engine takes them: the printable ASCII characters as typed (Shift gives the
// upper-case letters and the upper signs), and these.
inline constexpr char kBackspaceKey = '\b';
inline constexpr char kEscapeKey = '\x1B';

// What one key did to the committed text. `text` is empty when nothing was committed; a key
// can commit a candidate and the sign after it.
struct EngineStep {
  std::string text;             // committed, code page 936
  std::size_t wordChars = 0;    // characters of `text` that came as a word of several
  int place = 0;                // place of the candidate taken, 0 when none was
  bool eraseCommitted = false;  // Backspace on an empty code: the last committed character goes
};

class TableEngine {
 public:
  explicit TableEngine(const CandidateTable& table) : table_(&table) {}

  // One key. `expected` is the character the text wants next: a sign key that types it (" for
  // both “ and ”) and a Shift letter commit it as the text has it.
  EngineStep Press(char key, std::string_view expected);

  const std::string& Code() const { return code_; }
  // The candidates on offer for the code typed so far (the first kSelectablePlaces of them).
  std::span<const std::string_view> Candidates() const;
  void Clear() { code_.clear(); }

 private:
  void CommitPlace(int place, EngineStep& step);

  const CandidateTable* table_;
  std::string code_;
};

}  // namespace zm::typing
