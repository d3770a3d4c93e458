/*
 * Turns written splits into runs of roots and keeps, for a character, the best run that the code
 * table bears out. DecomposeCharacters gathers the candidates, has SplitFinder expand them
 * recursively, grades each run with FitOf against the character's codes and lets
 * DecompositionCheck turn down those its witnesses contradict. ExpandSplit and FitOfSplit offer
 * the expanding and the grading separately. BuildDecompositionText then merges the kept results
 * with the exceptions into one sorted, encoded text.
 */
#include "tools/zmdata/decomposition.h"

#include <algorithm>
#include <sstream>

#include "common/cp936_text.h"
#include "tools/zmdata/code_exceptions.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/decomposition_check.h"
#include "tools/zmdata/zhengma_rule.h"

namespace zm::data {
namespace {

// Deep enough for any real character; it also stops a components file that defines a
// character through itself.
constexpr int kMaxDepth = 8;
// Keeps the search small for characters whose parts have many splits of their own.
constexpr std::size_t kMaxSplits = 512;

// Remembers the runs found for each glyph, so that a part shared by many characters is expanded
// once. It keeps references to its three tables, which must outlive it.
class SplitFinder {
 public:
  SplitFinder(const RootsTable& roots, const ComponentsTable& components,
              const std::map<std::string, Decomposition>& verifiedParts)
      : roots_(roots), components_(components), verifiedParts_(verifiedParts) {}

  // A glyph that is a root comes first as a run of one, and the alternatives of its components
  // line follow, so it can have both. An empty result means that it cannot be written in roots.
  // The reference points into memo_, a std::map, and stays valid while other glyphs are added.
  const std::vector<Split>& SplitsOf(const std::string& glyph, int depth = 0) {
    if (const auto it = memo_.find(glyph); it != memo_.end()) return it->second;
    std::vector<Split> splits;
    if (const Root* root = roots_.Find(glyph)) splits.push_back({RootUse{glyph, root}});
    // A glyph enters memo_ only after its parts are done, so a definition that leads back to
    // itself is ended by this limit and not by the lookup above. At the limit only the glyph's own
    // root counts.
    if (depth < kMaxDepth) {
      if (const auto it = components_.find(glyph); it != components_.end()) {
        for (const std::string& alternative : it->second) AddSplits(alternative, depth, splits);
      } else if (const auto found = verifiedParts_.find(glyph);
                 found != verifiedParts_.end() && splits.empty()) {
        splits.push_back(found->second.roots);
      }
    }
    return memo_[glyph] = std::move(splits);
  }

  // Appends the cross product of the parts' splits, in written order: a part with 2 splits
  // followed by one with 3 gives 6 runs. Heads vary slowest, so once a step reaches kMaxSplits it
  // is the combinations of later heads that are dropped. The cap holds for one alternative, not
  // for all that `out` collects.
  void AddSplits(const std::string& alternative, int depth, std::vector<Split>& out) {
    // The seed is one empty run; with no run at all the first part would have nothing to be joined
    // to.
    std::vector<Split> partial{{}};
    for (const std::string& part : Utf8Chars(alternative)) {
      const std::vector<Split> partSplits = SplitsOf(part, depth + 1);
      std::vector<Split> next;
      for (const Split& head : partial) {
        for (const Split& tail : partSplits) {
          if (next.size() == kMaxSplits) break;
          Split joined = head;
          joined.insert(joined.end(), tail.begin(), tail.end());
          next.push_back(std::move(joined));
        }
      }
      partial = std::move(next);
      // One part without any split rules out the whole alternative, and `out` stays as it was.
      if (partial.empty()) return;
    }
    out.insert(out.end(), partial.begin(), partial.end());
  }

 private:
  const RootsTable& roots_;
  const ComponentsTable& components_;
  const std::map<std::string, Decomposition>& verifiedParts_;
  std::map<std::string, std::vector<Split>> memo_;
};

std::vector<std::string> CodesOfSplit(const Split& split) {
  std::vector<std::string> codes;
  for (const RootUse& use : split) codes.push_back(use.root->code);
  return codes;
}

// How the code the split gives stands to the character's codes in the table: one of its full
// codes (or another code of three letters or more that the rule gives whole: 造 wmj, where the
// table also keeps mbjw with 辶 last), or a longer code that begins with one of its codes (定
// is only typed wd; 宀 and what follows give more letters than the table lists).
CodeFit FitOf(const Split& split, const std::vector<std::string>& fullCodes,
              const std::vector<std::string>& allCodes, std::string& code) {
  // A lone root has its own code rule and is held against the full codes only, so it never counts
  // as extending a shorter code. `code` takes the table's spelling, and is left untouched when
  // nothing matches.
  if (split.size() == 1) {
    const auto full = std::find_if(fullCodes.begin(), fullCodes.end(), [&](const std::string& x) {
      return IsSingleRootCode(split[0].root->code, x);
    });
    if (full == fullCodes.end()) return CodeFit::kNone;
    code = *full;
    return CodeFit::kFullCode;
  }
  code = CodeFromRootCodes(CodesOfSplit(split));
  // A two-letter result is never a full code here, even if the table lists it: the listed code is
  // then as long as the result, and the next test returns kNone.
  for (const std::vector<std::string>* codes : {&fullCodes, &allCodes}) {
    if (code.size() >= 3 && std::find(codes->begin(), codes->end(), code) != codes->end())
      return CodeFit::kFullCode;
  }
  // A code is extended only where the table lists none as long (定 wd, 包 ry): 拣's 扌东 dhko
  // contradicts its dhyo rather than extending dhk, and 林 ffvv is not 木木一 through ff.
  if (std::any_of(allCodes.begin(), allCodes.end(),
                  [&](const std::string& c) { return c.size() >= code.size(); }))
    return CodeFit::kNone;
  // Every listed code is now shorter than the computed one. A one-letter code is too little to
  // extend: with w and wd listed, a four-letter code beginning wd passes because of wd; with w
  // alone it does not.
  for (const std::string& shorter : allCodes) {
    if (shorter.size() >= 2 && code.compare(0, shorter.size(), shorter) == 0)
      return CodeFit::kExtendsACode;
  }
  return CodeFit::kNone;
}

}  // namespace

std::vector<Split> ExpandSplit(const RootsTable& roots, const ComponentsTable& components,
                               const std::string& written,
                               const std::map<std::string, Decomposition>& verifiedParts) {
  SplitFinder finder(roots, components, verifiedParts);
  std::vector<Split> splits;
  finder.AddSplits(written, 0, splits);
  return splits;
}

CodeFit FitOfSplit(const Split& split, const std::string& character, const TableIndex& index,
                   std::string& code) {
  return FitOf(split, index.FullCodes(character), index.CodesOf(character), code);
}

ComponentsTable ReadComponents(const std::filesystem::path& file) {
  return ComponentsFromLines(ReadSourceFile(file, 2, 2));
}

// Each line must bring two fields, since both are read without a test. Lines for the same
// character pool their alternatives in file order, and that order counts: of equally good splits
// DecomposeCharacters keeps the first.
ComponentsTable ComponentsFromLines(const std::vector<SourceLine>& lines) {
  ComponentsTable table;
  for (const SourceLine& line : lines) {
    if (Utf8Length(line.fields[0]) != 1) {
      throw DataError(line.Where("a components line starts with one character: " + line.fields[0]));
    }
    std::vector<std::string>& alternatives = table[line.fields[0]];
    std::istringstream splits(line.fields[1]);
    for (std::string split; splits >> split;) alternatives.push_back(split);
    if (alternatives.empty()) throw DataError(line.Where("no split after the TAB"));
  }
  return table;
}

std::map<std::string, Decomposition> DecomposeCharacters(
    const RootsTable& roots, const ComponentsTable& components, const TableIndex& index,
    const DecompositionCheck& check, const std::map<std::string, Decomposition>& verifiedParts) {
  std::vector<std::string> characters;
  for (const auto& [character, alternatives] : components) characters.push_back(character);
  for (const Root& root : roots.roots()) {
    characters.push_back(root.glyph);
    characters.insert(characters.end(), root.similar.begin(), root.similar.end());
  }

  SplitFinder finder(roots, components, verifiedParts);
  std::map<std::string, Decomposition> result;
  for (const std::string& character : characters) {
    const std::vector<std::string> fullCodes = index.FullCodes(character);
    // A character can be gathered more than once, say from its components line and as a root; once
    // solved, it is skipped.
    if (fullCodes.empty() || result.count(character) || verifiedParts.count(character)) continue;
    // Points into the finder's memo, which does not change during the loop below because SplitsOf
    // is called once, before the first pass.
    const Split* best = nullptr;
    CodeFit bestFit = CodeFit::kNone;
    std::string bestCode;
    for (const Split& split : finder.SplitsOf(character)) {
      std::string code;
      const CodeFit fit = FitOf(split, fullCodes, index.CodesOf(character), code);
      // The order of CodeFit's values ranks the fits: a full code from four roots displaces a
      // three-root split that merely extends a code, while between equal fits only fewer roots
      // win. `best` is set whenever its size is read, since bestFit is kNone until a split is kept
      // and a kNone fit has already been passed over.
      if (fit == CodeFit::kNone || fit < bestFit ||
          (fit == bestFit && split.size() >= best->size()))
        continue;
      // Asked last, and only of a split that would win, because the check throws for a root
      // without a stroke count.
      if (!check.Accepts(character, split)) continue;
      best = &split;
      bestFit = fit;
      bestCode = std::move(code);
    }
    if (best) result[character] = Decomposition{*best, bestCode};
  }
  return result;
}

std::string RootsText(const Decomposition& d) {
  std::string text;
  for (const RootUse& use : d.roots) text += use.glyph;
  return text;
}

std::string BaseCodesText(const Decomposition& d) {
  std::string text;
  for (const RootUse& use : d.roots) text += (text.empty() ? "" : " ") + use.root->code;
  return text;
}

std::string BuildDecompositionText(const std::map<std::string, Decomposition>& decompositions,
                                   const std::vector<CodeException>& exceptions) {
  std::vector<std::pair<char16_t, std::string>> lines;
  const auto add = [&](const std::string& character, const std::string& roots,
                       const std::string& baseCodes) {
    // The trip through code page 936 yields the UTF-16 unit to sort by. A character that does not
    // come back as one unit within the range is left out without an error.
    const std::u16string unit = Cp936ToUtf16(Utf8ToCp936(character));
    if (unit.size() == 1 && unit[0] >= 0x4E00 && unit[0] <= 0x9FA3)
      lines.emplace_back(unit[0],
                         Utf8ToCp936(character + "\t" + roots + "\t" + baseCodes + "\r\n"));
  };
  for (const auto& [character, d] : decompositions) add(character, RootsText(d), BaseCodesText(d));
  for (const CodeException& e : exceptions) add(e.character, e.note, "");
  // The map's UTF-8 byte order is already code point order, but the exceptions were appended after
  // it.
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [unit, line] : lines) text += line;
  return text;
}

}  // namespace zm::data
