#pragma once
// A component that several characters share is written with the same roots in each of them
// (喜 士口䒑口 in 嘻 嬉 禧 as in 喜 itself), wherever the table's codes allow it. This check finds
// the characters that write a component otherwise while its usual roots would pass every
// witness there too, so that a learner never meets one shape split two ways.
//
// Which characters hold which component comes from two witnesses independent of the splits:
//   - CHISE's ideographic structures (喜 = ⿱ 壴 口): each part takes the run of roots whose
//     strokes add up to the part's, in the description's order (a surrounding part may come
//     last as well), and a part that is described in turn is followed down;
//   - Unihan's radical and residual strokes, where the rest is a character that shares the
//     compound's sound and phonetic class and whose Cangjie code, shortened as Cangjie shortens
//     a part, ends (or begins) the compound's: 揉 = 扌 + 柔 (róu, EDNID ends QNID's NID).
// A component that is a root is left out: a root is written as itself or as a similar form.

#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/decomposition_check.h"
#include "tools/zmdata/ideographic_structures.h"
#include "tools/zmdata/radical_forms.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

struct ComponentSources {
  const RootsTable& roots;
  const TableIndex& index;
  const DecompositionCheck& check;
  const UnihanStructure& unihan;
  const RootStrokes& strokes;
  const RadicalForms& forms;
  const IdeographicStructures& structures;
};

struct SplitTwoWays {
  std::string character;  // 揉: the character that writes the component otherwise
  std::string component;  // 柔
  std::string written;    // how the character writes it: 乛丶乛亅丿木
  std::string usual;      // how it is written where it is usual: マ乛亅丿木
  std::string usualIn;    // there: the component's own line (柔), or another character's
};

// Every character of `decompositions` that writes a component unlike the component's own line
// (or, for a component without a line, unlike another character) where that other way gives the
// table's full code and passes the witnesses too; in the characters' order.
std::vector<SplitTwoWays> FindComponentsSplitTwoWays(
    const std::map<std::string, Decomposition>& decompositions, const ComponentSources& sources);

// "揉 writes 柔 as 乛丶乛亅丿木, 柔 as マ乛亅丿木"
std::string SplitTwoWaysText(const SplitTwoWays& s);

}  // namespace zm::data
