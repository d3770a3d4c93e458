#pragma once
// The unit libraries (单元库) of the trainer's library panel, filled from Debian's table, the
// roots table, the verified decompositions, the frequency list and Unihan's simplified forms by
// the rules that data-src/units.txt names.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/essay_frequency.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

struct UnitItem {
  std::string c;  // the root(s), character or word, UTF-8
  std::string m;  // its own code list; empty where the code table is used
  std::string s;  // 字形记忆, may be empty
  std::string a;  // 联想记忆 or example, may be empty
};

struct UnitLibrary {
  std::string caption;  // the library panel's caption, which is the library's name
  int libNo = 0;
  std::vector<UnitItem> items;
};

// Whether units of this number carry their own codes (below 20, and 200 up); units from 20 to
// 199 take the code from the code table.
bool CarriesOwnCodes(int libNo);
// Units 10 to 19 keep their test items under their name followed by "　" (U+3000).
bool HasTestVariant(int libNo);

struct UnitSources {
  const RootsTable& roots;
  const TableIndex& index;
  const std::map<std::string, Decomposition>& decompositions;
  const EssayFrequency& frequency;
  const UnihanStructure& unihan;
};

// Reads data-src/units.txt (caption, TAB, LibNo, TAB, rule and its arguments) and builds every
// unit in its order. Throws DataError naming the file and line of a malformed record, of an
// unknown rule and of a rule that yields no items.
std::vector<UnitLibrary> BuildUnitLibraries(const std::filesystem::path& unitsFile,
                                            const UnitSources& sources);
std::vector<UnitLibrary> BuildUnitLibraries(const std::vector<SourceLine>& lines,
                                            const UnitSources& sources);

// The word code that Zhengma forms from the characters' word-building codes: two characters
// p11 p12 p21 p22, three p11 p21 p22 p31, four or more p11 p21 p31 p41. Empty when a character
// has no word-building code.
std::string WordCodeFromBuildingCodes(const std::vector<std::string>& buildingCodes);

}  // namespace zm::data
