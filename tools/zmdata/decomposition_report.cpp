/*
 * Turns the results of the decomposition search into two plain-text reports and changes none of
 * its inputs. One takes a string of characters and, for each, expands its written splits into
 * roots and puts every expansion before the derived code, the "^" code and the stroke count. The
 * other walks a ranked list and keeps the characters of one GB2312 level that have no
 * decomposition. The verdict helpers each return a phrase and set a pass flag through a reference,
 * and ExplainSplit gathers both into one line. All of them read the shared ReportSources, which
 * holds references only, so the objects behind it must outlive the call.
 */
#include "tools/zmdata/decomposition_report.h"

#include <algorithm>

#include "tools/zmdata/source_file.h"

namespace zm::data {
namespace {

// A written split whose parts have many splits of their own expands into many; the first few
// tell why it fails.
constexpr std::size_t kExpansionsShown = 12;

// The separator goes in only once some text exists, so the result neither starts nor ends with
// one: "3", "5" with "+" gives "3+5".
std::string Joined(const std::vector<std::string>& items, const char* separator) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
  return text;
}

// A character the table gives no codes reads "no code", and a missing building code is shown as
// "^-", so both positions are filled in either case.
std::string CodesText(const std::string& character, const TableIndex& index) {
  const std::vector<std::string>& codes = index.CodesOf(character);
  const std::string& building = index.BuildingCode(character);
  return (codes.empty() ? std::string("no code") : Joined(codes, " ")) + ", ^" +
         (building.empty() ? "-" : building);
}

// A character Unihan lacks and one whose total is 0 read the same, since neither gives a number to
// compare with.
std::string StrokesText(const std::string& character, const UnihanStructure& unihan) {
  const CharStructure* s = unihan.Find(character);
  return s && s->totalStrokes > 0 ? std::to_string(s->totalStrokes) + " strokes"
                                  : "no stroke count";
}

// FitOfSplit hands back the derived code through its last argument, and the text quotes it whether
// or not it fits. Extending a code of the table passes just as equalling one does; only kNone
// fails. An empty derived code is shown as "?".
std::string CodeVerdict(const Split& split, const std::string& character, const TableIndex& index,
                        bool& passes) {
  std::string code;
  const CodeFit fit = FitOfSplit(split, character, index, code);
  passes = fit != CodeFit::kNone;
  if (fit == CodeFit::kFullCode) return code + ", the table's code";
  if (fit == CodeFit::kExtendsACode) return code + ", extends a code of the table";
  return (code.empty() ? "?" : code) + ", no code of the table";
}

// The flag comes from DecompositionCheck, while the letters are worked out again here only for
// display, so a change to the rule there has to be repeated here. The split must hold at least one
// root.
std::string BuildingVerdict(const Split& split, const std::string& character,
                            const ReportSources& s, bool& passes) {
  passes = s.check.BuildingCodeAgrees(character, split);
  const std::string& building = s.index.BuildingCode(character);
  if (building.empty()) return "no ^ code";
  if (s.check.BuildingCodeIsShortCodeMark(character)) return "^" + building + " names no roots";
  // A single root's code is padded with "a" and cut to two letters, so "j" becomes "jaa" and then
  // "ja". With two or more roots, the first letter of each of the first two is taken and later
  // roots play no part.
  const std::string first = split.size() == 1
                                ? (split[0].root->code + "aa").substr(0, 2)
                                : std::string{split[0].root->code[0], split[1].root->code[0]};
  return "^" + first + (passes ? " agrees" : ", the table's ^" + building + ": differs");
}

// Only a real difference in strokes fails the split; a count that could not be checked passes, as
// in DecompositionCheck::Accepts.
std::string StrokesVerdict(const Split& split, const std::string& character, const ReportSources& s,
                           bool& passes) {
  const CharStructure* structure = s.unihan.Find(character);
  std::vector<std::string> counts;
  int sum = 0;
  for (const RootUse& use : split) {
    // A glyph without a known count gives 0 here and does not throw, so the list of counts is
    // complete before the check below runs.
    const int n = s.rootStrokes.Of(use.glyph, s.unihan);
    counts.push_back(std::to_string(n));
    sum += n;
  }
  // Strokes throws when a root glyph has no count. Catching it here turns the message into this
  // split's verdict, so one missing count does not end the whole report.
  try {
    const StrokeAgreement agreement = s.check.Strokes(character, split);
    passes = agreement != StrokeAgreement::kDiffers;
    const std::string unihan = structure ? std::to_string(structure->totalStrokes) : "?";
    switch (agreement) {
      case StrokeAgreement::kAgrees:
        return "strokes add up to " + unihan;
      case StrokeAgreement::kDiffers:
        return "strokes " + Joined(counts, "+") + " against " + unihan + ": differ";
      case StrokeAgreement::kUnknown:
        return "strokes not checked";
    }
  } catch (const DataError& e) {
    passes = false;
    return e.what();
  }
  return {};
}

void ExplainSplit(const ReportSources& s, const std::string& character, const Split& split,
                  std::string& text) {
  std::vector<std::string> roots;
  for (const RootUse& use : split) roots.push_back(use.glyph + " " + use.root->code);
  // The three flags are filled in while the long expression below is evaluated, so they may be
  // read only after that statement.
  bool code = false, building = false, strokes = false;
  text += "    " + Joined(roots, " + ") + " → " + CodeVerdict(split, character, s.index, code) +
          "; " + BuildingVerdict(split, character, s, building) + "; " +
          StrokesVerdict(split, character, s, strokes);
  // Every failing witness is named, not just the first, so a split with a wrong code and wrong
  // strokes ends in "refused by code, strokes".
  std::vector<std::string> failed;
  if (!code) failed.push_back("code");
  if (!building) failed.push_back("^");
  if (!strokes) failed.push_back("strokes");
  text += failed.empty() ? " → passes\n" : " → refused by " + Joined(failed, ", ") + "\n";
}

// Returns a pointer into the exceptions vector, or null when the character has no exception; it is
// valid only while that vector is unchanged.
const CodeException* ExceptionOf(const ReportSources& s, const std::string& character) {
  const auto it = std::find_if(s.exceptions.begin(), s.exceptions.end(),
                               [&](const CodeException& e) { return e.character == character; });
  return it == s.exceptions.end() ? nullptr : &*it;
}

}  // namespace

std::string ExplainDecompositions(const ReportSources& s, const std::string& characters) {
  std::string text;
  for (const std::string& c : Utf8Chars(characters)) {
    text += c + ": " + CodesText(c, s.index) + ", " + StrokesText(c, s.unihan) + "; line: ";
    const auto line = s.decompositions.find(c);
    text += line == s.decompositions.end()
                ? std::string("none")
                : RootsText(line->second) + " (" + line->second.code + ")";
    if (const CodeException* exception = ExceptionOf(s, c))
      text += ", an exception with the note " + exception->note;
    text += "\n";
    // A character can have a line and still be absent here, because the structural search also
    // adds decompositions. There are then no written splits to explain.
    const auto written = s.components.find(c);
    if (written == s.components.end()) {
      text += "  not in components.txt\n";
      continue;
    }
    for (const std::string& alternative : written->second) {
      // The finished decompositions are passed along so that a part may be a character that has a
      // line as well as a root. An empty result means some part could not be resolved.
      const std::vector<Split> splits =
          ExpandSplit(s.roots, s.components, alternative, s.decompositions);
      text += "  " + alternative +
              (splits.empty() ? ": a part is neither a root nor a character with a line\n" : ":\n");
      for (std::size_t i = 0; i < std::min(splits.size(), kExpansionsShown); ++i)
        ExplainSplit(s, c, splits[i], text);
      // With 15 expansions, 12 are explained and the line reads "… 3 more".
      if (splits.size() > kExpansionsShown) {
        text += "    … " + std::to_string(splits.size() - kExpansionsShown) + " more\n";
      }
    }
  }
  return text;
}

std::string MissingDecompositionsText(const ReportSources& s, int level,
                                      const std::vector<std::string>& ranked) {
  // The rows are gathered apart from the heading, because the heading states their count and that
  // is known only after the loop.
  std::string text;
  int count = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const std::string& c = ranked[i];
    if (Gb2312Level(c) != level || s.decompositions.count(c)) continue;
    ++count;
    // The rank is the position in the whole ranked list, counting the characters skipped above: if
    // only the third character lacks a line, its row starts with 3 while the count is 1.
    text += std::to_string(i + 1) + "\t" + c + "\t" + CodesText(c, s.index) + "\t" +
            StrokesText(c, s.unihan) + (s.components.count(c) ? "\tin components.txt" : "") +
            (ExceptionOf(s, c) ? "\tan exception" : "") + "\n";
  }
  return "GB2312 level " + std::to_string(level) + ": " + std::to_string(count) +
         " characters without a line, most frequent first (rank among GB2312)\n" + text;
}

}  // namespace zm::data
