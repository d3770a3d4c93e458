/*
 * Grows a map of decompositions in rounds. Each round indexes the characters already in the map by
 * stroke count, then tries to build every pending character as one form of its radical plus one
 * indexed character, in both orders. A pair's root codes must give one of the character's full
 * codes, and its roots must pass the check; readings, phonetic classes and Cangjie codes then
 * decide which match is taken. What a round finds enters the map only at its end and widens the
 * index of the next.
 */
#include "tools/zmdata/structure_search.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "tools/zmdata/zhengma_rule.h"

namespace zm::data {
namespace {

using Split = std::vector<RootUse>;

// One distinct split. Several radical and remainder pairs can lead to the same roots, so the two
// flags gather the evidence of them all; sharesSound implies hasEvidence.
struct Match {
  Split split;
  std::string code;
  bool sharesSound = false;
  bool hasEvidence = false;
};

// A character without readings and without phonetic classes shares nothing, since an empty list
// has no entry in common with another.
bool SharesSound(const CharStructure& a, const CharStructure& b) {
  return ShareAny(a.readings, b.readings) || ShareAny(a.phoneticClasses, b.phoneticClasses);
}

bool CangjieAgrees(const CharStructure& whole, const std::string& p) {
  return CangjieLeadsWith(whole.cangjie, p) || CangjieEndsWith(whole.cangjie, p);
}

// Keeps references to the sources and to the caller's map, so both must outlive it.
class StructureSearch {
 public:
  StructureSearch(const StructureSources& sources,
                  std::map<std::string, Decomposition>& decompositions)
      : src_(sources), found_(decompositions) {}

  int Run() {
    std::vector<std::string> pending;
    for (const std::string& c : src_.index.Characters()) {
      // Decide dereferences the Unihan entry without a check, so this filter has to keep out
      // characters that have none. Without a full code no pair could ever match.
      if (!found_.count(c) && !src_.components.count(c) && src_.unihan.Find(c) &&
          !src_.index.FullCodes(c).empty()) {
        pending.push_back(c);
      }
    }
    int added = 0;
    while (true) {
      IndexRemainders();
      // Results wait here until the whole round is decided. Decide reads found_ through FormSplit,
      // so adding them at once would make the outcome depend on the order of pending.
      std::vector<std::pair<std::string, Decomposition>> round;
      for (const std::string& c : pending) {
        if (std::optional<Decomposition> d = Decide(c)) round.emplace_back(c, std::move(*d));
      }
      // The loop ends because each round that goes on takes at least one character out of pending.
      if (round.empty()) return added;
      for (auto& [c, d] : round) found_.emplace(c, std::move(d));
      added += static_cast<int>(round.size());
      std::erase_if(pending, [&](const std::string& c) { return found_.count(c) != 0; });
    }
  }

 private:
  // The pointers lead into found_ and the Unihan data instead of copying them. Entries of a
  // std::map stay in place while others are inserted, so they hold when a round's results are
  // added.
  struct Remainder {
    const std::string* glyph;
    const CharStructure* structure;
    const std::string* cangjie;
    const Split* split;
    std::vector<std::string> codes;
  };

  // Unihan gives radical forms no Cangjie code or a marked one (氵 "XE"); their radical's own
  // code (水 "E") is how Cangjie writes them inside characters.
  const std::string* CangjieOf(const std::string& c, const CharStructure& s) const {
    // An empty code or one starting with X gives way to the radical's code; where no radical
    // character is found, the code stays as it is.
    if (!s.cangjie.empty() && s.cangjie.front() != 'X') return &s.cangjie;
    const CharStructure* radical =
        src_.unihan.Find(src_.radicalForms.RadicalCharacterOf(c, src_.unihan));
    return radical ? &radical->cangjie : &s.cangjie;
  }

  // The verified characters by stroke count: the remainders a residual stroke count admits.
  void IndexRemainders() {
    remainders_.clear();
    for (const auto& [c, d] : found_) {
      const CharStructure* s = src_.unihan.Find(c);
      // A count of 0 means unknown. As no key is 0, a residual of 0 finds no candidates either.
      if (!s || s->totalStrokes <= 0) continue;
      Remainder r{&c, s, CangjieOf(c, *s), &d.roots, {}};
      for (const RootUse& use : d.roots) r.codes.push_back(use.root->code);
      remainders_[s->totalStrokes].push_back(std::move(r));
    }
  }

  // The roots a radical form is written with: a root, or a character with a decomposition.
  std::optional<Split> FormSplit(const std::string& form) const {
    // A form that is itself a root counts as that single root, even if found_ also holds a split
    // for it.
    if (const Root* root = src_.roots.Find(form)) return Split{RootUse{form, root}};
    if (const auto it = found_.find(form); it != found_.end()) return it->second.roots;
    return std::nullopt;
  }

  std::optional<Decomposition> Decide(const std::string& c) {
    const CharStructure& structure = *src_.unihan.Find(c);
    const std::vector<std::string> fullCodes = src_.index.FullCodes(c);
    // By the roots text, so that equal splits count once.
    std::map<std::string, Match> matches;
    for (const RadicalStrokes& rs : structure.radicals) {
      // A residual count of 3, as in 112.3 for 码, admits only remainders of three strokes in all,
      // such as 马.
      const auto candidates = remainders_.find(rs.residual);
      if (candidates == remainders_.end()) continue;
      for (const std::string& form : src_.radicalForms.FormsOf(rs.radical, src_.unihan)) {
        const std::optional<Split> formSplit = FormSplit(form);
        if (!formSplit) continue;
        std::vector<std::string> formCodes;
        for (const RootUse& use : *formSplit) formCodes.push_back(use.root->code);
        for (const Remainder& r : candidates->second) {
          if (*r.glyph == c) continue;
          // Unihan's radical entry does not tell which part is written first, so both orders are
          // tried.
          for (const bool radicalFirst : {true, false}) {
            codes_ = radicalFirst ? formCodes : r.codes;
            const std::vector<std::string>& tail = radicalFirst ? r.codes : formCodes;
            codes_.insert(codes_.end(), tail.begin(), tail.end());
            std::string code = CodeFromRootCodes(codes_);
            // Comparing codes comes before the splits are copied and checked, as most of the work
            // is in candidates that fail here.
            if (std::find(fullCodes.begin(), fullCodes.end(), code) == fullCodes.end()) continue;
            Split split = radicalFirst ? *formSplit : *r.split;
            const Split& rest = radicalFirst ? *r.split : *formSplit;
            split.insert(split.end(), rest.begin(), rest.end());
            if (!src_.check.Accepts(c, split)) continue;
            // A new key starts with both flags false; a known one gets the same split again and
            // only adds to its flags.
            Match& m = matches[RootsText(Decomposition{split, code})];
            m.split = std::move(split);
            m.code = code;
            const bool sound = SharesSound(structure, *r.structure);
            m.sharesSound = m.sharesSound || sound;
            m.hasEvidence = m.hasEvidence || sound || CangjieAgrees(structure, *r.cangjie);
          }
        }
      }
    }
    const Match* chosen = nullptr;
    // A single split may rest on sound or Cangjie evidence. With several, Cangjie does not count,
    // and a second split that shares the sound ends the choice with nothing. No match at all also
    // takes the else branch and leaves chosen null.
    if (matches.size() == 1) {
      if (matches.begin()->second.hasEvidence) chosen = &matches.begin()->second;
    } else {
      for (const auto& [text, m] : matches) {
        if (!m.sharesSound) continue;
        if (chosen) return std::nullopt;
        chosen = &m;
      }
    }
    if (!chosen) return std::nullopt;
    return Decomposition{chosen->split, chosen->code};
  }

  const StructureSources& src_;
  std::map<std::string, Decomposition>& found_;
  // Keyed by total strokes and rebuilt at the start of each round.
  std::unordered_map<int, std::vector<Remainder>> remainders_;
  std::vector<std::string> codes_;  // reused for every candidate: the search tries millions
};

}  // namespace

int AddStructuralDecompositions(const StructureSources& sources,
                                std::map<std::string, Decomposition>& decompositions) {
  return StructureSearch(sources, decompositions).Run();
}

}  // namespace zm::data
