#include "tools/zmdata/component_check.h"

#include <algorithm>
#include <set>

#include "tools/zmdata/source_file.h"

namespace zm::data {
namespace {

// A run of a character's roots that stands for one component.
struct Occurrence {
  std::string component;
  std::size_t begin = 0, end = 0;
};

std::string Glyphs(const Split& split, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end; ++i) out += split[i].glyph;
  return out;
}
std::string Glyphs(const Split& split) { return Glyphs(split, 0, split.size()); }

class ComponentFinder {
 public:
  ComponentFinder(const std::map<std::string, Decomposition>& decompositions,
                  const ComponentSources& s)
      : decompositions_(decompositions), s_(s) {
    for (const std::string& c : s.unihan.Characters()) {
      const CharStructure* cs = s.unihan.Find(c);
      for (const std::string& reading : cs->readings) {
        if (cs->totalStrokes > 0) bySound_[{cs->totalStrokes, reading}].insert(c);
      }
    }
  }

  std::vector<Occurrence> In(const std::string& character, const Split& split) const {
    std::vector<int> strokes;
    for (const RootUse& r : split) strokes.push_back(s_.strokes.Of(r.glyph, s_.unihan));
    std::vector<Occurrence> found;
    FromStructure(character, strokes, 0, split.size(), found, 0);
    FromRadical(character, split, strokes, found);
    std::sort(found.begin(), found.end(), [](const Occurrence& a, const Occurrence& b) {
      return std::tie(a.component, a.begin, a.end) < std::tie(b.component, b.begin, b.end);
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Occurrence& a, const Occurrence& b) {
                              return a.component == b.component && a.begin == b.begin &&
                                     a.end == b.end;
                            }),
                found.end());
    return found;
  }

 private:
  int StrokesOf(const std::string& c) const {
    const CharStructure* cs = s_.unihan.Find(c);
    return cs ? cs->totalStrokes : 0;
  }

  void Record(const std::string& component, std::size_t begin, std::size_t end,
              std::vector<Occurrence>& found) const {
    if (!s_.roots.Find(component)) found.push_back({component, begin, end});
  }

  // CHISE's description of `character`, laid over roots [begin, end).
  void FromStructure(const std::string& character, const std::vector<int>& strokes,
                     std::size_t begin, std::size_t end, std::vector<Occurrence>& found,
                     int depth) const {
    const IdeographicStructure* s = s_.structures.Find(character);
    if (!s || depth > 8 || s->op == "⿻") return;  // overlaid parts share no run of roots
    std::vector<std::vector<std::string>> orders = {s->parts};
    if (s->op != "⿰" && s->op != "⿱" && s->op != "⿲" && s->op != "⿳") {
      orders.push_back({s->parts.rbegin(), s->parts.rend()});  // the inside may be written first
    }
    for (const std::vector<std::string>& parts : orders) {
      std::vector<std::pair<std::size_t, std::size_t>> runs;
      if (!Align(parts, strokes, begin, end, runs)) continue;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        Record(parts[i], runs[i].first, runs[i].second, found);
        FromStructure(parts[i], strokes, runs[i].first, runs[i].second, found, depth + 1);
      }
      return;
    }
  }

  // Each part takes the run of roots whose strokes are the part's; one unknown part takes what
  // is left. False where the strokes do not fall on the roots' boundaries.
  bool Align(const std::vector<std::string>& parts, const std::vector<int>& strokes,
             std::size_t begin, std::size_t end,
             std::vector<std::pair<std::size_t, std::size_t>>& runs) const {
    int total = 0;
    for (std::size_t i = begin; i < end; ++i) {
      if (strokes[i] <= 0) return false;
      total += strokes[i];
    }
    std::vector<int> want;
    int known = 0, unknown = -1;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const int n = parts[i].empty() ? 0 : StrokesOf(parts[i]);
      if (n == 0) {
        if (unknown >= 0) return false;
        unknown = static_cast<int>(i);
      }
      want.push_back(n);
      known += n;
    }
    if (unknown >= 0) want[unknown] = total - known;
    if (unknown >= 0 ? want[unknown] <= 0 : known != total) return false;
    std::size_t at = begin;
    for (const int n : want) {
      int sum = 0;
      const std::size_t from = at;
      while (at < end && sum < n) sum += strokes[at++];
      if (sum != n || at == from) return false;
      runs.emplace_back(from, at);
    }
    return at == end;
  }

  // Whether `roots` [begin, end) write the radical form: as the root it is, or as its own line.
  bool WritesForm(const Split& split, std::size_t begin, std::size_t end,
                  const std::string& form) const {
    if (const Root* root = s_.roots.Find(form)) {
      return end == begin + 1 && split[begin].root == root;
    }
    const auto it = decompositions_.find(form);
    return it != decompositions_.end() && Glyphs(it->second.roots) == Glyphs(split, begin, end);
  }

  void FromRadical(const std::string& character, const Split& split,
                   const std::vector<int>& strokes, std::vector<Occurrence>& found) const {
    const CharStructure* cs = s_.unihan.Find(character);
    if (!cs) return;
    std::vector<Occurrence> candidates;
    bool explained = false;
    for (const RadicalStrokes& rs : cs->radicals) {
      if (rs.residual < 2) continue;
      for (const bool radicalFirst : {true, false}) {
        // The run the rest takes: the strokes outside the radical, at the end or at the start.
        std::size_t cut = 0;
        int sum = 0;
        const int until = radicalFirst ? cs->totalStrokes - rs.residual : rs.residual;
        while (cut < split.size() && sum < until) sum += strokes[cut++];
        if (sum != until || cut == 0 || cut == split.size()) continue;
        const std::size_t restBegin = radicalFirst ? cut : 0;
        const std::size_t restEnd = radicalFirst ? split.size() : cut;
        const std::size_t formBegin = radicalFirst ? 0 : cut;
        const std::size_t formEnd = radicalFirst ? cut : split.size();
        const std::vector<std::string> forms = s_.forms.FormsOf(rs.radical, s_.unihan);
        if (std::none_of(forms.begin(), forms.end(), [&](const std::string& f) {
              return WritesForm(split, formBegin, formEnd, f);
            })) {
          continue;
        }
        std::set<std::string> sounding;  // the characters of those strokes that share a reading
        for (const std::string& reading : cs->readings) {
          if (const auto it = bySound_.find({rs.residual, reading}); it != bySound_.end()) {
            sounding.insert(it->second.begin(), it->second.end());
          }
        }
        const std::string rest = Glyphs(split, restBegin, restEnd);
        for (const std::string& c : sounding) {
          const CharStructure* p = s_.unihan.Find(c);
          if (c == character || !ShareAny(p->phoneticClasses, cs->phoneticClasses) ||
              !(radicalFirst ? CangjieEndsWith(cs->cangjie, p->cangjie)
                             : CangjieLeadsWith(cs->cangjie, p->cangjie))) {
            continue;
          }
          const auto line = decompositions_.find(c);
          if (line != decompositions_.end() && Glyphs(line->second.roots) == rest) {
            explained = true;
          }
          candidates.push_back({c, restBegin, restEnd});
        }
      }
    }
    // A rest that is one candidate's line exactly leaves the look-alikes of the same sound out.
    for (const Occurrence& o : candidates) {
      if (!explained) {
        Record(o.component, o.begin, o.end, found);
      } else if (const auto line = decompositions_.find(o.component);
                 line != decompositions_.end() &&
                 Glyphs(line->second.roots) == Glyphs(split, o.begin, o.end)) {
        Record(o.component, o.begin, o.end, found);
      }
    }
  }

  const std::map<std::string, Decomposition>& decompositions_;
  const ComponentSources& s_;
  std::map<std::pair<int, std::string>, std::set<std::string>> bySound_;  // strokes, reading
};

// A way of writing a component, and where it is written so.
struct Writing {
  Split roots;
  std::string where;
};

}  // namespace

std::vector<SplitTwoWays> FindComponentsSplitTwoWays(
    const std::map<std::string, Decomposition>& decompositions, const ComponentSources& sources) {
  const ComponentFinder finder(decompositions, sources);
  struct Use {
    std::string character;
    Occurrence at;
  };
  std::map<std::string, std::vector<Use>> uses;  // by component
  for (const auto& [c, d] : decompositions) {
    for (const Occurrence& o : finder.In(c, d.roots)) uses[o.component].push_back({c, o});
  }

  std::vector<SplitTwoWays> found;
  for (const auto& [component, list] : uses) {
    // The component's own line is how it is written; without one, every way a character
    // writes it is compared with the others.
    std::vector<Writing> usual;
    if (const auto own = decompositions.find(component); own != decompositions.end()) {
      usual.push_back({own->second.roots, component});
    } else {
      for (const Use& u : list) {
        const Split& r = decompositions.at(u.character).roots;
        usual.push_back({Split(r.begin() + u.at.begin, r.begin() + u.at.end), u.character});
      }
    }
    for (const Use& u : list) {
      const Split& split = decompositions.at(u.character).roots;
      const std::string written = Glyphs(split, u.at.begin, u.at.end);
      for (const Writing& w : usual) {
        const std::string other = Glyphs(w.roots);
        if (w.where == u.character || other == written) continue;
        Split instead(split.begin(), split.begin() + u.at.begin);
        instead.insert(instead.end(), w.roots.begin(), w.roots.end());
        instead.insert(instead.end(), split.begin() + u.at.end, split.end());
        std::string code;
        if (FitOfSplit(instead, u.character, sources.index, code) == CodeFit::kFullCode &&
            sources.check.Accepts(u.character, instead)) {
          found.push_back({u.character, component, written, other, w.where});
          break;
        }
      }
    }
  }
  std::sort(found.begin(), found.end(), [](const SplitTwoWays& a, const SplitTwoWays& b) {
    return std::tie(a.character, a.component) < std::tie(b.character, b.component);
  });
  return found;
}

std::string SplitTwoWaysText(const SplitTwoWays& s) {
  return s.character + " writes " + s.component + " as " + s.written + ", " + s.usualIn + " as " +
         s.usual;
}

}  // namespace zm::data
