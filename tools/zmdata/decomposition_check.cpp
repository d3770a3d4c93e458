/*
 * Holds a proposed run of roots against two witnesses apart from the typed codes: the table's
 * word-building code and Unihan's stroke count. RootStrokes supplies the strokes of each root,
 * DecompositionCheck compares both witnesses and lets a split pass where one has nothing to say.
 * MeasureDecompositions repeats the comparisons over finished decompositions and counts the
 * outcomes, which FiguresText prints.
 */
#include "tools/zmdata/decomposition_check.h"

#include <charconv>
#include <cstdio>

#include "tools/zmdata/debian_table.h"

namespace zm::data {
namespace {

// An empty whole gives 0.0% instead of a division by zero. The factor 100.0 makes the arithmetic
// floating point: 1 of 3 is 33.3%.
std::string Percent(int part, int whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", whole == 0 ? 0.0 : 100.0 * part / whole);
  return text;
}

}  // namespace

RootStrokes RootStrokes::Read(const std::filesystem::path& file) {
  return FromLines(ReadSourceFile(file, 2, 2));
}

RootStrokes RootStrokes::FromLines(const std::vector<SourceLine>& lines) {
  RootStrokes table;
  for (const SourceLine& line : lines) {
    if (Utf8Length(line.fields[0]) != 1)
      throw DataError(line.Where("a root glyph is one character: " + line.fields[0]));
    int strokes = 0;
    const std::string& n = line.fields[1];
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), strokes);
    // The number must fill the whole field, so "5x" is refused although from_chars reads its 5.
    // Zero is refused because Of returns 0 for an unknown count.
    if (ec != std::errc() || end != n.data() + n.size() || strokes <= 0) {
      throw DataError(line.Where("a stroke count is a positive number: " + n));
    }
    if (!table.own_.emplace(line.fields[0], strokes).second) {
      throw DataError(line.Where("the glyph " + line.fields[0] + " is listed twice"));
    }
  }
  return table;
}

// The file's own count goes before Unihan's, so a line there can override it. 0 means that neither
// source knows the glyph, and callers must test for it.
int RootStrokes::Of(const std::string& glyph, const UnihanStructure& unihan) const {
  if (const auto it = own_.find(glyph); it != own_.end()) return it->second;
  const CharStructure* s = unihan.Find(glyph);
  return s ? s->totalStrokes : 0;
}

// Either pointer may be null; the stroke witness then answers kUnknown for every character.
DecompositionCheck::DecompositionCheck(const TableIndex& index, const UnihanStructure* unihan,
                                       const RootStrokes* strokes)
    : index_(index), unihan_(unihan), strokes_(strokes) {}

bool DecompositionCheck::HasBuildingCode(const std::string& character) const {
  return !index_.BuildingCode(character).empty();
}

// True for a building code such as "av" where the character is also typed with the single letter
// a. Such a code repeats the short code and tells nothing of the second root, so
// BuildingCodeAgrees does not hold it against a split.
bool DecompositionCheck::BuildingCodeIsShortCodeMark(const std::string& character) const {
  const std::string& building = index_.BuildingCode(character);
  if (building.size() != 2 || building[1] != 'v') return false;
  for (const std::string& code : index_.CodesOf(character)) {
    if (code.size() == 1 && code[0] == building[0]) return true;
  }
  return false;
}

// Also true when there is nothing to compare, so a caller that wants real agreement must ask
// HasBuildingCode and BuildingCodeIsShortCodeMark first, as MeasureDecompositions does.
bool DecompositionCheck::BuildingCodeAgrees(const std::string& character,
                                            const std::vector<RootUse>& roots) const {
  const std::string& building = index_.BuildingCode(character);
  if (building.empty() || roots.empty() || BuildingCodeIsShortCodeMark(character)) return true;
  std::string expected;
  if (roots.size() == 1) {
    // A lone root gives its own first two letters, filled up with a: "yi" stays "yi", "n" becomes
    // "na".
    expected = (roots[0].root->code + "aa").substr(0, 2);
  } else {
    // From two roots on, the first letters of the first two count and later roots play no part: "n
    // yi" gives "ny".
    expected = {roots[0].root->code[0], roots[1].root->code[0]};
  }
  return building == expected;
}

StrokeAgreement DecompositionCheck::Strokes(const std::string& character,
                                            const std::vector<RootUse>& roots) const {
  if (!unihan_ || !strokes_) return StrokeAgreement::kUnknown;
  const CharStructure* s = unihan_->Find(character);
  if (!s || s->totalStrokes <= 0) return StrokeAgreement::kUnknown;
  int sum = 0;
  for (const RootUse& use : roots) {
    const int strokes = strokes_->Of(use.glyph, *unihan_);
    // The glyph as written is counted, not its base root, since a similar form can have another
    // number of strokes. A missing count throws, because a sum without it would look like a real
    // difference.
    if (strokes <= 0) {
      throw DataError("the root " + use.glyph +
                      " has no stroke count: give it a line in root_strokes.txt");
    }
    sum += strokes;
  }
  return sum == s->totalStrokes ? StrokeAgreement::kAgrees : StrokeAgreement::kDiffers;
}

// An unknown stroke count does not reject a split; only a contradiction does. The building code is
// tested first, so a split it rejects never reaches the stroke sum, which can throw.
bool DecompositionCheck::Accepts(const std::string& character,
                                 const std::vector<RootUse>& roots) const {
  return BuildingCodeAgrees(character, roots) &&
         Strokes(character, roots) != StrokeAgreement::kDiffers;
}

DecompositionFigures MeasureDecompositions(
    const std::map<std::string, Decomposition>& decompositions, const DecompositionCheck& check,
    const std::vector<std::string>& mostFrequent) {
  DecompositionFigures f;
  for (const auto& [character, d] : decompositions) {
    const int level = Gb2312Level(character);
    // Characters outside both GB2312 levels stay out of all the figures except `top`, which is
    // counted from the frequency list below.
    if (level == 0) continue;
    (level == 1 ? f.level1 : f.level2) += 1;
    // Short-code marks are counted apart, since BuildingCodeAgrees returns true for them and they
    // would raise the agreement rate without having been compared.
    if (check.BuildingCodeIsShortCodeMark(character)) {
      ++f.buildingShortMark;
    } else if (check.HasBuildingCode(character)) {
      ++f.buildingChecked;
      f.buildingAgree += check.BuildingCodeAgrees(character, d.roots);
    }
    switch (check.Strokes(character, d.roots)) {
      case StrokeAgreement::kAgrees:
        ++f.strokesChecked, ++f.strokesAgree;
        break;
      case StrokeAgreement::kDiffers:
        ++f.strokesChecked;
        break;
      case StrokeAgreement::kUnknown:
        break;
    }
  }
  f.topSize = static_cast<int>(mostFrequent.size());
  for (const std::string& c : mostFrequent) f.top += decompositions.count(c) != 0;
  return f;
}

// The level shares are taken of the full GB2312 sets (3755 + 3008 = 6763), so characters without a
// decomposition lower them. The agreement shares are taken only of the characters that could be
// checked.
std::string FiguresText(const DecompositionFigures& f) {
  std::string text = "decompositions: GB2312 level 1 " + std::to_string(f.level1) + " of 3755 (" +
                     Percent(f.level1, 3755) + "), level 2 " + std::to_string(f.level2) +
                     " of 3008 (" + Percent(f.level2, 3008) + "), both " +
                     std::to_string(f.level1 + f.level2) + " of 6763 (" +
                     Percent(f.level1 + f.level2, 6763) + ")\n";
  if (f.topSize > 0) {
    text += "  the " + std::to_string(f.topSize) +
            " most frequent characters: " + std::to_string(f.top) + " (" +
            Percent(f.top, f.topSize) + ")\n";
  }
  text += "  word-building code (^) agrees: " + std::to_string(f.buildingAgree) + " of " +
          std::to_string(f.buildingChecked) + " (" + Percent(f.buildingAgree, f.buildingChecked) +
          "); " + std::to_string(f.buildingShortMark) +
          " more whose ^ code is a one-letter code and v\n";
  text += "  strokes add up to Unihan's: " + std::to_string(f.strokesAgree) + " of " +
          std::to_string(f.strokesChecked) + " (" + Percent(f.strokesAgree, f.strokesChecked) +
          ")\n";
  return text;
}

}  // namespace zm::data
