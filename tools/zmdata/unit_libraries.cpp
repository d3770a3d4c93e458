#include "tools/zmdata/unit_libraries.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <sstream>

#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/zhengma_rule.h"

namespace zm::data {
namespace {

const char* const kPlus = "＋";

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int ParseCount(const SourceLine& line, const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
    throw DataError(line.Where("not a count: " + text));
  }
  return value;
}

// A GB2312 level: 1, 2, or 0 for both.
int ParseLevel(const SourceLine& line, const std::string& text) {
  const int level = ParseCount(line, text);
  if (level > 2) throw DataError(line.Where("not a GB2312 level (1, 2, or 0 for both): " + text));
  return level;
}

// "2", "3" or "5+": an exact length or a least length.
struct Length {
  std::size_t value = 0;
  bool orMore = false;
  bool Matches(std::size_t n) const { return orMore ? n >= value : n == value; }
};

Length ParseLength(const SourceLine& line, std::string text) {
  Length length;
  if (!text.empty() && text.back() == '+') {
    length.orMore = true;
    text.pop_back();
  }
  length.value = static_cast<std::size_t>(ParseCount(line, text));
  return length;
}

class UnitBuilder {
 public:
  explicit UnitBuilder(const UnitSources& sources) : src_(sources) { RankCommonWords(); }

  std::vector<UnitItem> Build(const SourceLine& line, const std::vector<UnitLibrary>& built) {
    const std::vector<std::string> args = Words(line.fields[2]);
    const std::string& rule = args.front();
    auto arg = [&](std::size_t i) -> const std::string& {
      if (i >= args.size())
        throw DataError(line.Where("the rule " + rule + " needs more arguments"));
      return args[i];
    };
    if (rule == "roots") return Roots(arg(1));
    if (rule == "split") return Splits(ParseLength(line, arg(1)));
    if (rule == "wordrule") return WordRule(ParseLength(line, arg(1)), ParseCount(line, arg(2)));
    if (rule == "short")
      return ShortCodes(ParseCount(line, arg(1)), args.size() > 2 ? ParseCount(line, arg(2)) : 0);
    if (rule == "fullonly") return FullOnly(ParseCount(line, arg(1)));
    if (rule == "shortwords") return ShortWords();
    if (rule == "words") return CommonWords(ParseLength(line, arg(1)), 0, ParseCount(line, arg(2)));
    if (rule == "commonchars") {
      return CommonChars(ParseLevel(line, arg(1)), ParseCount(line, arg(2)),
                         ParseCount(line, arg(3)));
    }
    if (rule == "commonwords")
      return CommonWords({2, true}, ParseCount(line, arg(1)), ParseCount(line, arg(2)));
    if (rule == "building") return Building(ParseCount(line, arg(1)));
    if (rule == "core") {
      std::vector<UnitItem> items = CommonChars(0, 0, ParseCount(line, arg(1)));
      for (UnitItem& w : CommonWords({2, true}, 0, ParseCount(line, arg(2))))
        items.push_back(std::move(w));
      return items;
    }
    if (rule == "union") return Union(line, args, built);
    throw DataError(line.Where("unknown rule " + rule));
  }

 private:
  // The characters of GB2312 (of one level, or of both for 0), most frequent first.
  std::vector<std::string> RankedCharacters(int level) const {
    std::vector<std::string> chars;
    for (const std::string& c : src_.index.Characters()) {
      const int l = Gb2312Level(c);
      if (l != 0 && (level == 0 || l == level)) chars.push_back(c);
    }
    return src_.frequency.RankCharacters(std::move(chars));
  }

  // The table's words that the frequency list has, most frequent first; only words of GB2312
  // characters, which every learner's screen shows.
  void RankCommonWords() {
    std::vector<std::string> words;
    for (const std::string& w : src_.index.Words()) {
      const std::vector<std::string> chars = Utf8Chars(w);
      if (chars.size() > 12 || src_.frequency.WordFrequency(w) == 0) continue;
      if (std::all_of(chars.begin(), chars.end(),
                      [](const std::string& c) { return Gb2312Level(c) != 0; })) {
        words.push_back(w);
      }
    }
    commonWords_ = src_.frequency.RankWords(std::move(words));
  }

  std::vector<UnitItem> Roots(const std::string& classes) const {
    std::vector<UnitItem> items;
    for (const Root& r : src_.roots.roots()) {
      if (classes != "*" &&
          ("+" + classes + "+").find("+" + r.rootClass + "+") == std::string::npos)
        continue;
      UnitItem item{r.glyph, r.code, {}, {}};
      if (!r.similar.empty()) {
        item.c += "（";
        for (const std::string& s : r.similar) item.c += s;
        item.c += "）";
      }
      item.a = RootExamples(r);
      items.push_back(std::move(item));
    }
    return items;
  }

  // "单人旁。例字：他 nyi　什 ned": the root's name and characters written with it, the most
  // frequent first; a few roots write no level 1 character (曲 蛐, 入 氽). A split may extend a
  // code the table gives only short (包 ry → ryyy); the units teach only codes a learner types.
  bool Typed(const std::string& c, const Decomposition& d) const {
    return src_.index.HasCode(c, d.code);
  }

  std::string RootExamples(const Root& root) const {
    std::string text = root.name.empty() ? "" : root.name + "。";
    int shown = 0;
    for (const std::string& c : RankedCharacters(0)) {
      const auto it = src_.decompositions.find(c);
      if (it == src_.decompositions.end() || it->second.roots.size() < 2 || !Typed(c, it->second))
        continue;
      const auto& uses = it->second.roots;
      if (std::none_of(uses.begin(), uses.end(), [&](const RootUse& u) { return u.root == &root; }))
        continue;
      text += (shown ? "　" : "例字：") + c + " " + it->second.code;
      if (++shown == 3) break;
    }
    return text;
  }

  // A character that is one root is typed with the root's code, filled up with "a".
  static std::string SingleRootHint(const Root& root, const std::string& code) {
    const std::string what = "成字字根（" + root.rootClass + "）";
    if (code == root.code) return what + "：字根代码 " + code + " 就是它的编码";
    return what + "：字根代码 " + root.code + "，补 a → " + code;
  }

  std::vector<UnitItem> Splits(Length roots) const {
    std::vector<UnitItem> items;
    for (const std::string& c : RankedCharacters(0)) {
      const auto it = src_.decompositions.find(c);
      if (it == src_.decompositions.end() || !roots.Matches(it->second.roots.size()) ||
          !Typed(c, it->second))
        continue;
      const Decomposition& d = it->second;
      UnitItem item{c, d.code, {}, {}};
      std::string codes;
      for (const RootUse& use : d.roots) {
        item.s += (item.s.empty() ? "" : kPlus) + use.glyph;
        codes += (codes.empty() ? "" : kPlus) + use.root->code;
      }
      item.a = d.roots.size() == 1 ? SingleRootHint(*d.roots.front().root, d.code)
                                   : codes + " → " + d.code;
      items.push_back(std::move(item));
    }
    return items;
  }

  std::vector<UnitItem> WordRule(Length chars, int limit) const {
    std::vector<UnitItem> items;
    for (const std::string& w : commonWords_) {
      const std::vector<std::string> cs = Utf8Chars(w);
      if (!chars.Matches(cs.size())) continue;
      std::vector<std::string> building;
      std::string how;
      for (const std::string& c : cs) {
        building.push_back(src_.index.BuildingCode(c));
        how += (how.empty() ? "" : kPlus) + c + building.back();
      }
      const std::string code = WordCodeFromBuildingCodes(building);
      if (code.empty() || !src_.index.HasCode(w, code)) continue;
      items.push_back({w, code, {}, how + " → " + code});
      if (static_cast<int>(items.size()) == limit) break;
    }
    return items;
  }

  // A three-letter code that only leaves out the last "v" of a full code padded with "vv"
  // (吉 bjv for bjvv) shortens nothing.
  bool LeavesOutPadding(const std::string& c, const std::string& code) const {
    if (code.size() != 3 || code.back() != 'v') return false;
    const std::vector<std::string> full = src_.index.FullCodes(c);
    return std::find(full.begin(), full.end(), code + "v") != full.end();
  }

  // A character that is a root and typed in two letters with the root's code (木 fa, 工 bi), and
  // in no more, has that as its full code; 曲 kk shortens kkd. (The one-letter codes are the
  // 一级简码 whatever they are: 一 a.)
  bool IsRootsOwnCode(const std::string& c, const std::string& code) const {
    const Root* root = src_.roots.Find(c);
    return code.size() == 2 && root && IsSingleRootCode(root->code, code) &&
           src_.index.FullCodes(c).front().size() == 2;
  }

  // GB2312 keeps a few traditional forms beside their simplified ones (後 beside 后, 於 beside
  // 于) for names and classical texts; a learner types the simplified one.
  bool IsTraditionalForm(const std::string& c) const {
    const std::vector<std::string> forms = src_.unihan.SimplifiedFormsOf(c);
    return std::find(forms.begin(), forms.end(), c) == forms.end() &&
           std::any_of(forms.begin(), forms.end(),
                       [](const std::string& f) { return Gb2312Level(f) != 0; });
  }

  // GB2312's simplified characters (the table also lists traditional ones: 馬 cu, 門 xd) typed
  // with a code of `length` letters that shortens their full code. A three-letter code counts
  // only where the table gives a longer full code.
  std::vector<UnitItem> ShortCodes(int length, int level) const {
    std::vector<UnitItem> items;
    for (const std::string& c : src_.index.Characters()) {
      const int l = Gb2312Level(c);
      if (l == 0 || (level != 0 && l != level) || IsTraditionalForm(c)) continue;
      if (length == 3 && src_.index.FullCodes(c).front().size() <= 3) continue;
      std::string m;
      for (const std::string& code : src_.index.CodesOf(c)) {
        if (static_cast<int>(code.size()) != length || IsRootsOwnCode(c, code) ||
            LeavesOutPadding(c, code))
          continue;
        m += (m.empty() ? "" : " ") + code;
      }
      if (!m.empty()) items.push_back({c, m, {}, {}});
    }
    return items;
  }

  // Characters with no short code: every code has four letters, or leaves out padding.
  std::vector<UnitItem> FullOnly(int level) const {
    std::vector<UnitItem> items;
    for (const std::string& c : src_.index.Characters()) {
      if (Gb2312Level(c) != level) continue;
      const std::vector<std::string>& codes = src_.index.CodesOf(c);
      if (std::all_of(codes.begin(), codes.end(), [&](const std::string& k) {
            return k.size() == 4 || LeavesOutPadding(c, k);
          })) {
        items.push_back({c, src_.index.FullCodes(c).front(), {}, {}});
      }
    }
    return items;
  }

  std::vector<UnitItem> ShortWords() const {
    std::vector<UnitItem> items;
    for (const std::string& w : src_.index.Words()) {
      for (const std::string& code : src_.index.CodesOf(w)) {
        if (code.size() == 2) {
          items.push_back({w, code, {}, {}});
          break;
        }
      }
    }
    return items;
  }

  std::vector<UnitItem> CommonChars(int level, int from, int to) const {
    const std::vector<std::string> ranked = RankedCharacters(level);
    std::vector<UnitItem> items;
    for (int i = from; i < to && i < static_cast<int>(ranked.size()); ++i) {
      items.push_back({ranked[i], src_.index.FullCodes(ranked[i]).front(), {}, {}});
    }
    return items;
  }

  std::vector<UnitItem> CommonWords(Length chars, int from, int to) const {
    std::vector<UnitItem> items;
    int rank = 0;
    for (const std::string& w : commonWords_) {
      if (!chars.Matches(Utf8Length(w))) continue;
      if (rank++ < from) continue;
      if (rank > to) break;
      items.push_back({w, src_.index.CodesOf(w).front(), {}, {}});
    }
    return items;
  }

  // Characters with the two letters they give a word's code, and a word that shows it.
  std::vector<UnitItem> Building(int count) const {
    std::vector<UnitItem> items;
    for (const std::string& c : RankedCharacters(0)) {
      const std::string& building = src_.index.BuildingCode(c);
      if (building.empty()) continue;
      UnitItem item{c, building, {}, {}};
      for (const std::string& w : commonWords_) {
        const std::vector<std::string> cs = Utf8Chars(w);
        if (cs.size() != 2 || cs[0] != c) continue;
        const std::string code =
            WordCodeFromBuildingCodes({building, src_.index.BuildingCode(cs[1])});
        if (src_.index.HasCode(w, code)) {
          item.a = "例词：" + w + " " + code;
          break;
        }
      }
      items.push_back(std::move(item));
      if (static_cast<int>(items.size()) == count) break;
    }
    return items;
  }

  std::vector<UnitItem> Union(const SourceLine& line, const std::vector<std::string>& args,
                              const std::vector<UnitLibrary>& built) const {
    std::vector<UnitItem> items;
    std::set<std::string> seen;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const auto unit = std::find_if(built.begin(), built.end(),
                                     [&](const UnitLibrary& u) { return u.caption == args[i]; });
      if (unit == built.end())
        throw DataError(line.Where("no unit " + args[i] + " above this line"));
      for (const UnitItem& item : unit->items) {
        if (seen.insert(item.c).second) items.push_back(item);
      }
    }
    return items;
  }

  const UnitSources& src_;
  std::vector<std::string> commonWords_;
};

}  // namespace

bool CarriesOwnCodes(int libNo) { return libNo < 20 || libNo >= 200; }
bool HasTestVariant(int libNo) { return libNo >= 10 && libNo <= 19; }

std::string WordCodeFromBuildingCodes(const std::vector<std::string>& b) {
  if (b.size() < 2) return {};
  for (const std::string& code : b) {
    if (code.size() != 2) return {};
  }
  if (b.size() == 2) return b[0] + b[1];
  if (b.size() == 3) return b[0].substr(0, 1) + b[1] + b[2].substr(0, 1);
  return b[0].substr(0, 1) + b[1].substr(0, 1) + b[2].substr(0, 1) + b[3].substr(0, 1);
}

std::vector<UnitLibrary> BuildUnitLibraries(const std::filesystem::path& unitsFile,
                                            const UnitSources& sources) {
  return BuildUnitLibraries(ReadSourceFile(unitsFile, 3, 3), sources);
}

std::vector<UnitLibrary> BuildUnitLibraries(const std::vector<SourceLine>& lines,
                                            const UnitSources& sources) {
  UnitBuilder builder(sources);
  std::vector<UnitLibrary> units;
  for (const SourceLine& line : lines) {
    UnitLibrary unit{line.fields[0], 0, {}};
    const std::string& number = line.fields[1];
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), unit.libNo);
    if (ec != std::errc() || end != number.data() + number.size() || unit.libNo < 0) {
      throw DataError(line.Where("LibNo is a number from 0 up: " + number));
    }
    unit.items = builder.Build(line, units);
    if (unit.items.empty())
      throw DataError(line.Where("the unit " + unit.caption + " has no items"));
    if (!CarriesOwnCodes(unit.libNo)) {
      for (UnitItem& item : unit.items) item.m.clear();
    }
    units.push_back(std::move(unit));
  }
  return units;
}

}  // namespace zm::data
