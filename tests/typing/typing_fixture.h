#pragma once
// A small candidate table whose costs are easy to count by hand, for the typing core's tests.

#include <string>
#include <string_view>

#include "common/cp936_text.h"
#include "typing/core/candidate_table.h"

namespace zm::typing::test {

inline std::string G(std::string_view utf8) { return Utf8ToCp936(utf8); }

// 甲 a (2 keys: a_), 乙 b (b_), 丙 c (c_), 甲乙 abcd at place 2 of 2 (5 keys: abcd2),
// 乙丙 bc (3 keys: bc_), 丁 dddd alone (4 keys, commits by itself), 戊 at place 10 of ee
// (3 keys: ee0), 己 only at place 11 of ee (not selectable: uncoded), 庚 at place 3 of ff
// and first of ffff, where 辛 is second (ff3 3 keys, ffff_ 5 keys: ff3 wins).
inline std::string SmallTableText() {
  return G(
      "a\t甲\r\n"
      "b\t乙\r\n"
      "c\t丙\r\n"
      "abcd\t甲乙乙丙\t甲乙\r\n"
      "bc\t乙丙\r\n"
      "dddd\t丁\r\n"
      "ee\t子\t丑\t寅\t卯\t辰\t巳\t午\t未\t申\t戊\t己\r\n"
      "ff\t子\t丑\t庚\r\n"
      "ffff\t庚\t辛\r\n");
}

inline CandidateTable SmallTable() {
  CandidateTable t;
  t.LoadFromText(SmallTableText());
  return t;
}

}  // namespace zm::typing::test
