#pragma once
// A sheet of every root glyph for a teacher's review: each root and each of its similar forms as
// the programs draw it (the root face DUDA where it has the glyph, else 宋体's AR PL UMing), its
// code point, its code and the most frequent character written with it. A QGuiApplication must
// exist.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/roots_table.h"

namespace zm::data {

struct RootSheetEntry {
  std::string glyph;
  std::string code;
  std::string example;  // a character written with the glyph, "" when none is
};

// Every glyph of the roots table in its order; the example is the first character of `ranked`
// (most frequent first) whose decomposition holds the glyph, else the first such character of
// the table.
std::vector<RootSheetEntry> RootSheetEntries(
    const RootsTable& roots, const std::map<std::string, Decomposition>& decompositions,
    const std::vector<std::string>& ranked);

// Draws the entries into a PNG; throws DataError when the root face cannot be loaded or the
// sheet cannot be written.
void DrawRootSheet(const std::filesystem::path& png, const std::filesystem::path& rootFace,
                   const std::vector<RootSheetEntry>& entries);

}  // namespace zm::data
