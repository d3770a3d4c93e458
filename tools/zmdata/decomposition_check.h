#pragma once
// The witnesses a split must satisfy beside the character's full code, so that a split that
// reproduces the code by coincidence (指 as 扌勹日 instead of 扌匕日) has a second chance to be
// caught:
//
//   - the word-building code: the table's "^" line gives the two letters a character brings to
//     a word's code, which are the 大码 of its first two roots (郑 = 䒑大阝 → ug); a character of
//     one root brings its code filled with "a" (口 → ja). The characters with a one-letter code
//     (的 d) have that letter and "v" instead (的 → dv), which says nothing of their roots.
//   - the stroke count: the roots' strokes add up to Unihan's kTotalStrokes for the character.
//     A root shape Unicode lacks (丿丨, the left of 川 in 井) has a glyph and strokes of its own.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/source_file.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {

// data-src/root_strokes.txt: glyph, TAB, strokes. Root glyphs Unihan counts as they are written
// need no line.
class RootStrokes {
 public:
  // Throws DataError naming the file and line of a malformed record.
  static RootStrokes Read(const std::filesystem::path& file);
  static RootStrokes FromLines(const std::vector<SourceLine>& lines);

  // The strokes the glyph is written with: its line here, else Unihan's; 0 when neither knows.
  int Of(const std::string& glyph, const UnihanStructure& unihan) const;

 private:
  std::map<std::string, int> own_;
};

enum class StrokeAgreement { kAgrees, kDiffers, kUnknown };

class DecompositionCheck {
 public:
  // Without Unihan the stroke count is not checked (kUnknown).
  DecompositionCheck(const TableIndex& index, const UnihanStructure* unihan,
                     const RootStrokes* strokes);

  // Whether the roots agree with the character's "^" code; true where the table has none.
  bool BuildingCodeAgrees(const std::string& character, const std::vector<RootUse>& roots) const;
  bool HasBuildingCode(const std::string& character) const;
  // Whether the character's "^" code is its one-letter code and "v", which witnesses nothing.
  bool BuildingCodeIsShortCodeMark(const std::string& character) const;
  // Throws DataError when a root glyph has no stroke count.
  StrokeAgreement Strokes(const std::string& character, const std::vector<RootUse>& roots) const;
  // Both witnesses: the "^" code agrees and the strokes do not differ.
  bool Accepts(const std::string& character, const std::vector<RootUse>& roots) const;

 private:
  const TableIndex& index_;
  const UnihanStructure* unihan_;
  const RootStrokes* strokes_;
};

// What zmdata prints and a test holds: how far the decompositions reach and how well they agree
// with the witnesses.
struct DecompositionFigures {
  int level1 = 0, level2 = 0;                  // GB2312 characters with a line, by level
  int top = 0, topSize = 0;                    // of the most frequent characters (0: no list)
  int buildingChecked = 0, buildingAgree = 0;  // lines whose character has a telling "^" code
  int buildingShortMark = 0;                   // lines whose "^" code is a one-letter code + v
  int strokesChecked = 0, strokesAgree = 0;
};

// mostFrequent: the characters to count in `top` (empty when no frequency list is at hand).
DecompositionFigures MeasureDecompositions(
    const std::map<std::string, Decomposition>& decompositions, const DecompositionCheck& check,
    const std::vector<std::string>& mostFrequent);
std::string FiguresText(const DecompositionFigures& f);

}  // namespace zm::data
