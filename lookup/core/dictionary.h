#pragma once
// codepeek's code dictionary: the code table and the decomposition table, loaded together
// from the program folder. Loading touches no window, so it can run while the windows are made.

#include <filesystem>
#include <memory>

#include "common/code_table.h"
#include "common/decomp_table.h"

namespace zm {

struct Dictionary {
  CodeTable codes;
  DecompTable decomps;
};

// The code table, then the decomposition table, of programFolder/data. A missing file leaves
// its table empty.
std::unique_ptr<Dictionary> LoadDictionary(const std::filesystem::path& programFolder);

}  // namespace zm
