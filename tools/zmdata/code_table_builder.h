#pragma once
#include <string>
#include <vector>

#include "tools/zmdata/debian_table.h"

namespace zm::data {

// The plain text of data/zmmb.en (code page 936): one line per character or word in the order
// of its first appearance, key, TAB, all of its codes separated by single spaces, shortest
// first (codes of one length keep the table's order), no duplicates. Characters beyond code
// page 936 proper keep their four-byte GB18030 form. A key that GB18030 cannot encode at all
// (a character of the Private Use Area whose GBK bytes GB18030 gives to another) is left out,
// never written with '?' in its place, which would make it a different key.
struct CodeTableText {
  std::string text;
  std::size_t keys = 0;
  std::vector<std::string> skippedKeys;  // UTF-8, in the table's order
};
CodeTableText BuildCodeTableText(const DebianTable& table);

}  // namespace zm::data
