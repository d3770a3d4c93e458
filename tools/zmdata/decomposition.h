#pragma once
// Root decompositions (字根拆分) of single characters, for codepeek's data/zmcz.en and for the
// units that teach how a character's code is formed.
//
// data-src/components.txt says what a character is written with: the character, TAB, one or
// more alternative splits separated by spaces, each a run of parts. A part is a root or a
// character that has a line of its own. A character's decomposition is the split into roots
// whose code, by the Zhengma rule, is the character's full code in Debian's table, and that
// agrees with the table's word-building code and Unihan's stroke count (or, where no split
// gives a full code, one whose code begins with one of the character's shorter codes: 定 wd);
// of several such splits the one with the fewest roots wins (Zhengma takes the largest roots).
// A character for which no split passes gets no decomposition at all.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/table_index.h"

namespace zm::data {

struct RootUse {
  std::string glyph;  // as written in the split (a root or one of its similar forms)
  const Root* root = nullptr;
};

using Split = std::vector<RootUse>;

struct Decomposition {
  Split roots;
  std::string code;  // the code the roots give: one of the table's full codes, or one that
                     // extends a shorter code of the table
};

using ComponentsTable = std::map<std::string, std::vector<std::string>>;

// Throws DataError naming the file and line of a malformed record.
ComponentsTable ReadComponents(const std::filesystem::path& file);
ComponentsTable ComponentsFromLines(const std::vector<SourceLine>& lines);

class DecompositionCheck;

// Every way one written split of components.txt ("亻也") expands into roots: each part is a root
// or, through its own lines, the roots of a character; a part components.txt does not list may be
// a character of verifiedParts (one the search from the characters' structure found), which
// stands for its verified roots.
std::vector<Split> ExpandSplit(const RootsTable& roots, const ComponentsTable& components,
                               const std::string& written,
                               const std::map<std::string, Decomposition>& verifiedParts = {});

enum class CodeFit { kNone, kExtendsACode, kFullCode };

// How the code the roots give stands to the character's codes in the table; `code` receives that
// code (one of the table's where it is one).
CodeFit FitOfSplit(const Split& split, const std::string& character, const TableIndex& index,
                   std::string& code);

// Every character of the components table, and every root (or similar form) that is a
// character, whose decomposition reproduces its full code and satisfies the check's witnesses;
// keyed by the character (UTF-8). Parts are expanded as ExpandSplit does; characters that
// verifiedParts already holds are left out.
std::map<std::string, Decomposition> DecomposeCharacters(
    const RootsTable& roots, const ComponentsTable& components, const TableIndex& index,
    const DecompositionCheck& check,
    const std::map<std::string, Decomposition>& verifiedParts = {});

// "亻也", and "n yi": the two texts of a zmcz.en line.
std::string RootsText(const Decomposition& d);
std::string BaseCodesText(const Decomposition& d);

struct CodeException;

// The plain text of data/zmcz.en (code page 936): character, TAB, roots, TAB, base-root codes,
// for the characters the table has a slot for (U+4E00 to U+9FA3), in code point order; an
// exception's line has its note for roots and no base-root codes.
std::string BuildDecompositionText(const std::map<std::string, Decomposition>& decompositions,
                                   const std::vector<CodeException>& exceptions);

}  // namespace zm::data
