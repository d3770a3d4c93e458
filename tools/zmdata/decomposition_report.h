#pragma once
// What a person writing components.txt needs to see: why a character has no line (each of its
// written splits, the roots it expands to and which witness refuses it), and which characters
// still have none, most frequent first.

#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/code_exceptions.h"
#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/decomposition_check.h"
#include "tools/zmdata/essay_frequency.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

struct ReportSources {
  const RootsTable& roots;
  const ComponentsTable& components;
  const TableIndex& index;
  const UnihanStructure& unihan;
  const RootStrokes& rootStrokes;
  const DecompositionCheck& check;
  const std::map<std::string, Decomposition>& decompositions;
  const std::vector<CodeException>& exceptions;
};

// For each character of `characters`: its codes, "^" code, Unihan's stroke count and its line
// (and the note of an exception); then for every written split of components.txt, each expansion
// into roots with the code the rule derives and the verdict of each witness.
std::string ExplainDecompositions(const ReportSources& sources, const std::string& characters);

// The GB2312 characters of `level` (1 or 2) that have no line, in the order of `ranked` (most
// frequent first), one a line: rank, character, codes, "^" code, Unihan's stroke count, and
// whether components.txt lists it and whether it is an exception.
std::string MissingDecompositionsText(const ReportSources& sources, int level,
                                      const std::vector<std::string>& ranked);

}  // namespace zm::data
