#pragma once
#include <string>

#include "tools/zmdata/debian_table.h"

namespace zm::data {

// The plain text of data/zmcand.en (code page 936): one line per code in the order of its first
// appearance, the code, then each of its candidates after a TAB, in the order Debian's table
// lists them, which is the order the input method offers them. data/zmmb.en keeps one line per
// text and so cannot keep that order where two texts share several codes. A candidate that
// GB18030 cannot encode stays as an empty field, so that the ones after it keep their places.
std::string BuildCandidateOrderText(const DebianTable& table);

}  // namespace zm::data
