#pragma once
#include <string>

#include "tools/zmdata/debian_table.h"

namespace zm::data {

// The plain text of data/zmmb.en (code page 936): one line per character or word in the order
// of its first appearance, key, TAB, all of its codes separated by single spaces, shortest
// first (codes of one length keep the table's order), no duplicates. Characters beyond code
// page 936 proper keep their four-byte GB18030 form, so every key of the table is there.
std::string BuildCodeTableText(const DebianTable& table);

}  // namespace zm::data
