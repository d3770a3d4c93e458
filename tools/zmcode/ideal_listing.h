#pragma once
#include <cstdio>
#include <string_view>

#include "typing/core/candidate_table.h"

namespace zm::tools {

// Writes the cheapest segmentation of a UTF-8 text, one item a line ("item\tcode", the selection
// key written '_' for space or its digit), and then the one line
// "K keys, C characters, ideal code length X.XXXX, U uncoded".
void WriteIdealListing(const typing::CandidateTable& table, std::string_view utf8, std::FILE* out);

}  // namespace zm::tools
