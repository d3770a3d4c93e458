#pragma once
// Finds decompositions for characters that components.txt does not split, from how Unihan
// says they are built: a character is very often its radical (in one of the forms
// radical_forms.txt lists) and a remainder that is itself a character, with as many strokes
// as Unihan's residual stroke count. Every such pair, with the radical first and with the
// remainder first, whose roots (each part expanded into its own verified roots) reproduce the
// character's full code in Debian's table and satisfy the check's witnesses (the word-building
// code, the stroke count) is a match.
//
// A match is believed only with evidence that the remainder really is that part of the
// character: it shares a Mandarin reading or a phonetic class with the character (码 mǎ and
// 马 mǎ), or its Cangjie code (a radical form's: its radical's) stands at the start or the end
// of the character's. The rule:
//   - one distinct split matches and it has evidence: it is taken;
//   - several distinct splits match and exactly one of them has a remainder sharing the
//     character's sound: it is taken;
//   - otherwise (no evidence, or an ambiguity sound does not settle) nothing is written.
// Characters found in one round serve as remainders in the next, until a round finds none.

#include <map>
#include <string>

#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/decomposition_check.h"
#include "tools/zmdata/radical_forms.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

struct StructureSources {
  const RootsTable& roots;
  const TableIndex& index;
  const UnihanStructure& unihan;
  const RadicalForms& radicalForms;
  const DecompositionCheck& check;
  // Characters components.txt says what they are written with: never searched, since a match
  // for a character whose written split the table does not confirm is a coincidence (嚣).
  const ComponentsTable& components;
};

// Adds a decomposition for every character of the table the search can verify; characters
// that already have one keep it. Returns how many it added.
int AddStructuralDecompositions(const StructureSources& sources,
                                std::map<std::string, Decomposition>& decompositions);

}  // namespace zm::data
