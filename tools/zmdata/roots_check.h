#pragma once
#include <string>
#include <vector>

#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/table_index.h"

namespace zm::data {

// Roots (own or similar forms) that are characters of Debian's table but are not typed there
// the way a single-root character is typed (the root's code, filled up with "a"), each as
// "root code (table: codes)". A root the table does not list is not judged.
std::vector<std::string> RootsDisagreeingWithTable(const RootsTable& roots,
                                                   const TableIndex& index);

}  // namespace zm::data
