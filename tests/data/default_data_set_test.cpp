// Checks the default data set that the build wrote into the program folder against Debian's
// table, the roots table and what the library panel and the help window expect.

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <numeric>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "common/atomic_file.h"
#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "common/text_lines.h"
#include "tests/support/test_support.h"
#include "tools/zmdata/component_check.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/decomposition_check.h"
#include "tools/zmdata/essay_frequency.h"
#include "tools/zmdata/ideographic_structures.h"
#include "tools/zmdata/pictures.h"
#include "tools/zmdata/radical_forms.h"
#include "tools/zmdata/roots_check.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/source_file.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/zhengma_rule.h"

namespace zm::data {
namespace {

const std::filesystem::path kProgramDir = ZM_PROGRAM_DIR;
const std::filesystem::path kDataSrc = ZM_DATA_SRC;

// The library panel: every caption with its help key.
const std::vector<std::pair<std::string, std::string>> kPanel = {
    {"笔画", "笔画"},
    {"第一主根", "第一主根"},
    {"第二主根", "第二主根"},
    {"副根", "副根"},
    {"一基根字", "一基根字规则"},
    {"二基根字", "二基根字规则"},
    {"三基根字", "三基根字规则"},
    {"四基根字", "多基根字规则"},
    {"多基根字", "多基根字规则"},
    {"二字词　", "二字词规则"},
    {"三字词　", "三字词规则"},
    {"多字词　", "多字词规则"},
    {"一级简码", "一级简码"},
    {"二级简码-字", "二级简码字"},
    {"三级简码字一", "三级简码"},
    {"三级简码字二", "三级简码"},
    {"标准码单字一", "标准码单字"},
    {"标准码单字二", "标准码单字"},
    {"二级简码-词", "二级简码词"},
    {"二字词", "词汇单元"},
    {"三字词", "词汇单元"},
    {"四字词", "词汇单元"},
    {"多字词", "词汇单元"},
    {"第一二主根", "组合单元"},
    {"全部字根", "组合单元"},
    {"一二级简码字", "组合单元"},
    {"一二级简码字词", "组合单元"},
    {"常用字一", "高频字"},
    {"常用字二", "高频字"},
    {"１７４２冠军字", "提速单元"},
    {"常用构词字编码", "高频词"},
    {"常用词一", "高频词"},
    {"常用词二", "高频词"},
    {"核心常用字词", "高频词"},
};
const std::set<std::string> kRootUnits = {"笔画", "第一主根",   "第二主根",
                                          "副根", "第一二主根", "全部字根"};
const std::string kBuildingUnit = "常用构词字编码";

class DefaultDataSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new DebianTable(ReadDebianTable(ZM_DEBIAN_TABLE_TEXT));
    index_ = new TableIndex(*table_);
    roots_ = new RootsTable(RootsTable::Read(kDataSrc / "roots.txt"));
    ScramblerState state;
    const std::optional<std::string> user = ReadScrambled(state, ZM_DEFAULT_DOCUMENT);
    ASSERT_TRUE(user);
    user_ = new pugi::xml_document;
    const std::string utf8 = Cp936ToUtf8(*user);
    ASSERT_TRUE(user_->load_buffer(utf8.data(), utf8.size()));
  }
  static void TearDownTestSuite() {
    delete user_;
    delete roots_;
    delete index_;
    delete table_;
  }

  static pugi::xml_node LibDef(const std::string& name) {
    return user_->document_element().child("Libs").find_child_by_attribute("Lib", "LibName",
                                                                           name.c_str());
  }

  static DebianTable* table_;
  static TableIndex* index_;
  static RootsTable* roots_;
  static pugi::xml_document* user_;
};

DebianTable* DefaultDataSet::table_ = nullptr;
TableIndex* DefaultDataSet::index_ = nullptr;
RootsTable* DefaultDataSet::roots_ = nullptr;
pugi::xml_document* DefaultDataSet::user_ = nullptr;

TEST_F(DefaultDataSet, EveryPanelCaptionHasAFilledLibraryAndUnits10To19TheirTestVariant) {
  const pugi::xml_node root = user_->document_element();
  for (const char* attribute :
       {"StatusName", "Score", "Date", "HotKey", "ShowSimilarRoot", "WindowsLayout",
        "AutoTailTrainCount", "ShowHitSpeed", "DisplayType", "LibNo"}) {
    EXPECT_TRUE(root.attribute(attribute)) << attribute;
  }
  EXPECT_STREQ(root.attribute("StatusName").value(), "Train");
  EXPECT_STREQ(root.attribute("HotKey").value(), "120");
  for (const char* status : {"Train", "Test", "Game"}) {
    const pugi::xml_node s = root.child(status);
    ASSERT_TRUE(s) << status;
    EXPECT_TRUE(LibDef(s.attribute("LibName").value())) << status;
    EXPECT_STREQ(s.attribute("TotalTime").value(), "0");
  }
  for (const auto& [caption, helpKey] : kPanel) {
    const pugi::xml_node lib = LibDef(caption);
    ASSERT_TRUE(lib) << caption;
    EXPECT_STREQ(lib.attribute("Used").value(), "0") << caption;
    const auto items = std::distance(lib.children().begin(), lib.children().end());
    EXPECT_GE(items, 1) << caption;
    EXPECT_LE(items, 50000) << caption;
    for (const pugi::xml_node item : lib.children()) {
      ASSERT_TRUE(item.attribute("c")) << caption;
      ASSERT_TRUE(
          std::string(item.attribute("t").value()).find_first_not_of("0123456789ABCDEFabcdef") ==
          std::string::npos);
    }
    const int libNo = lib.attribute("LibNo").as_int(-1);
    EXPECT_GE(libNo, 0) << caption;
    const pugi::xml_node variant = LibDef(caption + "　");
    if (libNo >= 10 && libNo <= 19) {
      ASSERT_TRUE(variant) << caption;
      EXPECT_EQ(std::distance(variant.children().begin(), variant.children().end()), items)
          << caption;
    } else if (std::none_of(kPanel.begin(), kPanel.end(),
                            [&](const auto& p) { return p.first == caption + "　"; })) {
      EXPECT_FALSE(variant) << caption;
    }
  }
}

std::vector<std::string> ItemTexts(const pugi::xml_node& lib) {
  std::vector<std::string> texts;
  for (const pugi::xml_node item : lib.children()) texts.push_back(item.attribute("c").value());
  return texts;
}

// The first items of a ranked unit are what a learner meets every day, whatever the table lists
// first.
TEST_F(DefaultDataSet, CommonUnitsStartWithEverydayCharactersAndWords) {
  const struct {
    const char* unit;
    std::size_t within;
    std::vector<std::string> expected;
  } cases[] = {
      {"常用字一", 100, {"的", "我", "你", "他", "是", "不", "了", "在", "们", "这"}},
      {"１７４２冠军字", 1742, {"她", "吗", "呢", "啊", "吧"}},
      {"核心常用字词", 300, {"我", "你", "他"}},
      {"常用构词字编码", 100, {"我", "你", "他"}},
      {"二字词", 20, {"我们", "什么", "没有", "这个", "现在", "自己"}},
      {"常用词一", 20, {"我们", "什么", "没有", "这个", "现在", "自己"}},
      {"二字词　", 30, {"我们", "什么", "没有", "现在", "自己"}},
      {"三字词", 20, {"是不是", "有没有", "差不多"}},
      {"四字词", 20, {"不好意思", "什么时候"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> items = ItemTexts(LibDef(c.unit));
    ASSERT_GE(items.size(), c.within) << c.unit;
    for (const std::string& text : c.expected) {
      EXPECT_NE(
          std::find(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(c.within), text),
          items.begin() + static_cast<std::ptrdiff_t>(c.within))
          << c.unit << ": " << text;
    }
  }
  // Common words are made of GB2312's characters, which every learner's screen shows.
  for (const char* unit : {"二字词", "三字词", "四字词", "多字词", "常用词一", "常用词二"}) {
    for (const std::string& word : ItemTexts(LibDef(unit))) {
      for (const std::string& c : Utf8Chars(word))
        EXPECT_NE(Gb2312Level(c), 0) << unit << ": " << word;
    }
  }
}

// The units ranked by frequency against the simplified list: a witness worked out apart, with
// OpenCC's command over the essay's words, and every ranked unit in the list's order.
TEST_F(DefaultDataSet, RankedUnitsFollowTheSimplifiedListExactly) {
  const std::vector<std::string> first = ItemTexts(LibDef("常用字一"));
  ASSERT_GE(first.size(), 40u);
  EXPECT_EQ(std::accumulate(first.begin(), first.begin() + 30, std::string()),
            "的不一是人有了大我来在上个中出子下好你会国去到这学生发要地天");
  EXPECT_NE(std::find(first.begin(), first.begin() + 40, "为"), first.begin() + 40);
  const std::vector<std::string> champions = ItemTexts(LibDef("１７４２冠军字"));
  for (const char* c : {"为", "吃", "群", "众", "床", "峰", "启", "净"})
    EXPECT_NE(std::find(champions.begin(), champions.end(), c), champions.end()) << c;
  EXPECT_EQ(std::find(champions.begin(), champions.end(), "菸"), champions.end());  // 烟's variant
  for (const char* unit : {"常用构词字编码", "核心常用字词"}) {
    const std::vector<std::string> items = ItemTexts(LibDef(unit));
    EXPECT_NE(std::find(items.begin(), items.end(), "为"), items.end()) << unit;
  }
  const std::pair<const char*, const char*> words[] = {{"因为", "二字词"}, {"这里", "二字词"},
                                                       {"为了", "二字词"}, {"里面", "二字词"},
                                                       {"认为", "二字词"}, {"为什么", "三字词"}};
  for (const auto& [word, unit] : words) {
    const std::vector<std::string> items = ItemTexts(LibDef(unit));
    EXPECT_NE(std::find(items.begin(), items.end(), word), items.end()) << unit << ": " << word;
  }

  // Most frequent first; ties in the table's order.
  const EssayFrequency frequency = EssayFrequency::Read(ZM_ESSAY, SimplifiedChinese());
  const auto ranked = [](std::vector<std::string> texts, const auto& weight) {
    std::stable_sort(texts.begin(), texts.end(), [&](const std::string& a, const std::string& b) {
      return weight(a) > weight(b);
    });
    return texts;
  };
  const auto charWeight = [&](const std::string& c) { return frequency.CharacterFrequency(c); };
  const auto wordWeight = [&](const std::string& w) { return frequency.WordFrequency(w); };
  const auto slice = [](const std::vector<std::string>& v, std::size_t from, std::size_t to) {
    return std::vector<std::string>(
        v.begin() + static_cast<std::ptrdiff_t>(std::min(from, v.size())),
        v.begin() + static_cast<std::ptrdiff_t>(std::min(to, v.size())));
  };
  std::vector<std::string> level1, both;
  for (const std::string& c : index_->Characters()) {
    if (Gb2312Level(c) == 1) level1.push_back(c);
    if (Gb2312Level(c) != 0) both.push_back(c);
  }
  level1 = ranked(level1, charWeight);
  both = ranked(both, charWeight);
  EXPECT_EQ(first, slice(level1, 0, 1878));
  EXPECT_EQ(ItemTexts(LibDef("常用字二")), slice(level1, 1878, 3755));
  EXPECT_EQ(champions, slice(both, 0, 1742));
  // The table's words of GB2312 characters that the list writes.
  std::map<std::size_t, std::vector<std::string>> byLength;
  std::vector<std::string> all;
  for (const std::string& w : index_->Words()) {
    const std::vector<std::string> cs = Utf8Chars(w);
    if (cs.size() > 12 || frequency.WordFrequency(w) == 0 ||
        std::any_of(cs.begin(), cs.end(), [](const std::string& c) { return !Gb2312Level(c); }))
      continue;
    byLength[std::min<std::size_t>(cs.size(), 5)].push_back(w);
    all.push_back(w);
  }
  for (auto& [length, list] : byLength) list = ranked(list, wordWeight);
  all = ranked(all, wordWeight);
  EXPECT_EQ(ItemTexts(LibDef("二字词")), slice(byLength[2], 0, 2000));
  EXPECT_EQ(ItemTexts(LibDef("三字词")), slice(byLength[3], 0, 1000));
  EXPECT_EQ(ItemTexts(LibDef("四字词")), slice(byLength[4], 0, 1000));
  EXPECT_EQ(ItemTexts(LibDef("多字词")), slice(byLength[5], 0, 500));
  EXPECT_EQ(ItemTexts(LibDef("常用词一")), slice(all, 0, 1000));
  EXPECT_EQ(ItemTexts(LibDef("常用词二")), slice(all, 1000, 2000));
}

TEST_F(DefaultDataSet, EveryOwnCodeAgreesWithTheTables) {
  CodeTable codes;
  ScramblerState state;
  ASSERT_TRUE(codes.LoadCodeTable(state, kProgramDir));
  for (const pugi::xml_node lib : user_->document_element().child("Libs").children("Lib")) {
    const std::string name = lib.attribute("LibName").value();
    const std::string& unit = name;  // root units and the word-building unit have no test variant
    for (const pugi::xml_node item : lib.children()) {
      const std::string c = item.attribute("c").value();
      const pugi::xml_attribute m = item.attribute("m");
      if (!m) continue;
      std::istringstream list(m.value());
      for (std::string code; list >> code;) {
        if (kRootUnits.count(unit)) {
          const Root* root = roots_->Find(Utf8Chars(c).front());
          ASSERT_TRUE(root) << c;
          EXPECT_EQ(root->code, code) << c;
        } else if (unit == kBuildingUnit) {
          EXPECT_EQ(index_->BuildingCode(c), code) << c;
        } else {
          const std::optional<std::string_view> listed = codes.CodeOf(Utf8ToCp936(c));
          ASSERT_TRUE(listed) << name << ": " << c;
          EXPECT_NE((" " + std::string(*listed) + " ").find(" " + code + " "), std::string::npos)
              << name << ": " << c << " " << code;
        }
      }
    }
  }
}

TEST_F(DefaultDataSet, EveryRootThatIsACharacterAgreesWithDebiansTable) {
  EXPECT_EQ(RootsDisagreeingWithTable(*roots_, *index_), std::vector<std::string>{});
  EXPECT_GT(roots_->roots().size(), 100u);
}

// The lines of data/zmcz.en that are splits: character → roots text and the roots' codes. The
// lines without base-root codes name no roots: `notes` receives them, character → note.
std::map<std::string, std::pair<std::string, std::vector<std::string>>> ReadDecompositionLines(
    const RootsTable& roots, std::map<std::string, std::string>* notes = nullptr) {
  ScramblerState state;
  const std::optional<std::string> text = ReadScrambled(state, kProgramDir / "data" / "zmcz.en");
  EXPECT_TRUE(text);
  std::map<std::string, std::pair<std::string, std::vector<std::string>>> lines;
  ForEachLine(Cp936ToUtf8(text.value_or("")), [&](std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
      fields.emplace_back(line.substr(start, tab - start));
    fields.emplace_back(line.substr(start));
    ASSERT_EQ(fields.size(), 3u) << line;
    if (fields[2].empty()) {
      if (notes) (*notes)[fields[0]] = fields[1];
      return;
    }
    std::vector<std::string> rootCodes;
    for (const std::string& glyph : Utf8Chars(fields[1])) {
      const Root* root = roots.Find(glyph);
      ASSERT_TRUE(root) << line;
      rootCodes.push_back(root->code);
    }
    std::string baseCodes;
    for (const std::string& code : rootCodes) baseCodes += (baseCodes.empty() ? "" : " ") + code;
    EXPECT_EQ(fields[2], baseCodes) << line;
    lines[fields[0]] = {fields[1], rootCodes};
  });
  return lines;
}

// The three characters the unit help teaches apart have a note where their roots would stand,
// no split, and no place in the units that drill splits.
TEST_F(DefaultDataSet, CharactersNoSplitExplainsHaveANoteInsteadOfRoots) {
  std::map<std::string, std::string> notes;
  const auto lines = ReadDecompositionLines(*roots_, &notes);
  const std::map<std::string, std::string> expected = {
      {"面", "例外字，编码单独记"}, {"练", "例外字，编码单独记"}, {"群", "例外字，编码单独记"}};
  EXPECT_EQ(notes, expected);
  for (const auto& [c, code] : {std::pair{"面", "gjkd"}, {"练", "zhyo"}, {"群", "xmau"}}) {
    EXPECT_TRUE(index_->HasCode(c, code)) << c;
    EXPECT_FALSE(lines.count(c)) << c;
    for (const char* unit : {"一基根字", "二基根字", "三基根字", "四基根字", "多基根字"}) {
      const std::vector<std::string> items = ItemTexts(LibDef(unit));
      EXPECT_EQ(std::find(items.begin(), items.end(), c), items.end()) << unit << ": " << c;
    }
  }
}

// A line's code as the unit help teaches it (一基根字规则 … 多基根字规则), written apart from
// zmdata's rule so that each checks the other. a, b: a root's 大码 and 小码; a root that keeps
// a third letter gives it where the code has room.
std::string TaughtCode(const std::vector<std::string>& r) {
  const auto big = [](const std::string& code) { return code.substr(0, 1); };
  const bool hasSmall = r[0].size() > 1;
  std::string code;
  if (r.size() == 2) {
    code = (r[0] + r[1]).substr(0, 4);  // all letters of both roots
  } else if (r.size() == 3) {
    code = hasSmall ? r[0].substr(0, 2) + big(r[1]) + big(r[2])  // a1 b1 a2 a3
                    : r[0] + big(r[1]) + r[2].substr(0, 2);      // a1 a2 a3 b3
  } else {
    // The head (a1 b1, or a1 a2 when the first root has no 小码), then the last two roots' 大码.
    code = (hasSmall ? r[0].substr(0, 2) : r[0] + big(r[1])) + big(r[r.size() - 2]) + big(r.back());
  }
  return code.size() == 2 ? code + "vv" : code;
}

// Each line against three witnesses that did not make it: the table's codes, its word-building
// ("^") codes and Unihan's stroke counts.
TEST_F(DefaultDataSet, EveryDecompositionAgreesWithTheTableAndUnihan) {
  const UnihanStructure unihan =
      UnihanStructure::Read(ZM_UNIHAN_TEXT, "/usr/share/unicode/CJKRadicals.txt");
  const RootStrokes strokes = RootStrokes::Read(kDataSrc / "root_strokes.txt");
  const auto lines = ReadDecompositionLines(*roots_);
  int extended = 0;
  for (const auto& [c, split] : lines) {
    const auto& [glyphs, rootCodes] = split;
    const std::vector<std::string>& codes = index_->CodesOf(c);
    const std::vector<std::string> full = index_->FullCodes(c);
    bool reproduced = false;
    if (rootCodes.size() == 1) {
      reproduced = std::any_of(full.begin(), full.end(), [&](const std::string& x) {
        return IsSingleRootCode(rootCodes[0], x);
      });
    } else {
      const std::string taught = TaughtCode(rootCodes);
      const bool typed = std::any_of(codes.begin(), codes.end(), [&](const std::string& x) {
        return x == taught && (x.size() >= 3 || std::count(full.begin(), full.end(), x));
      });
      // Or the table lists only a shorter code that the taught one begins with (定 wd, 包 ry).
      const bool onlyShorter =
          std::all_of(codes.begin(), codes.end(),
                      [&](const std::string& x) { return x.size() < taught.size(); }) &&
          std::any_of(codes.begin(), codes.end(), [&](const std::string& x) {
            return x.size() >= 2 && taught.rfind(x, 0) == 0;
          });
      reproduced = typed || onlyShorter;
      extended += !typed && onlyShorter;
    }
    EXPECT_TRUE(reproduced) << c << " " << glyphs;

    // 的 ^dv: a one-letter code and v says nothing of the roots.
    const std::string& building = index_->BuildingCode(c);
    const bool shortMark =
        building.size() == 2 && building[1] == 'v' && index_->HasCode(c, building.substr(0, 1));
    if (!building.empty() && !shortMark) {
      const std::string expected = rootCodes.size() == 1
                                       ? (rootCodes[0] + "aa").substr(0, 2)
                                       : std::string{rootCodes[0][0], rootCodes[1][0]};
      EXPECT_EQ(building, expected) << c << " " << glyphs;
    }

    const CharStructure* s = unihan.Find(c);
    ASSERT_TRUE(s) << c;
    int sum = 0;
    for (const std::string& g : Utf8Chars(glyphs)) {
      const int n = strokes.Of(g, unihan);
      ASSERT_GT(n, 0) << g;
      sum += n;
    }
    EXPECT_EQ(sum, s->totalStrokes)
        << c << " " << glyphs << ": " << sum << " strokes, Unihan " << s->totalStrokes;
  }
  std::printf("lines whose code only extends a shorter one of the table: %d\n", extended);
}

// A component is written with the same roots in every character that holds it, wherever the
// table's codes allow that. The check must see a component through each of its witnesses, so
// lines written the ways faults were once found are found again.
TEST_F(DefaultDataSet, NoComponentIsSplitTwoWaysWhereTheCodesAllowOneWay) {
  const UnihanStructure unihan =
      UnihanStructure::Read(ZM_UNIHAN_TEXT, "/usr/share/unicode/CJKRadicals.txt");
  const RootStrokes strokes = RootStrokes::Read(kDataSrc / "root_strokes.txt");
  const RadicalForms forms = RadicalForms::Read(kDataSrc / "radical_forms.txt");
  const IdeographicStructures structures = IdeographicStructures::Read(ZM_CHISE_LOCATION);
  const DecompositionCheck check(*index_, &unihan, &strokes);
  const ComponentSources sources{*roots_, *index_, check, unihan, strokes, forms, structures};
  std::map<std::string, Decomposition> lines;
  for (const auto& [c, split] : ReadDecompositionLines(*roots_)) {
    for (const std::string& glyph : Utf8Chars(split.first)) {
      lines[c].roots.push_back({glyph, roots_->Find(glyph)});
    }
  }
  const auto found = [&](const std::map<std::string, Decomposition>& d) {
    std::vector<std::string> texts;
    for (const SplitTwoWays& s : FindComponentsSplitTwoWays(d, sources)) {
      texts.push_back(SplitTwoWaysText(s));
    }
    return texts;
  };
  std::string listed;
  for (const std::string& text : found(lines)) listed += "\n  " + text;
  EXPECT_EQ(listed, "") << "components split two ways:" << listed;

  struct Fault {
    const char* character;
    const char* written;  // a split that passes the witnesses but writes the component otherwise
    const char* expected;
  };
  const Fault faults[] = {
      {"嘻", "口士口丷一口", "嘻 writes 喜 as 士口丷一口, 喜 as 士口䒑口"},  // Unihan: 口 + 喜 (xī)
      {"揉", "扌乛丶乛亅丿木", "揉 writes 柔 as 乛丶乛亅丿木, 柔 as マ乛亅丿木"},
      {"偶", "亻田冂厶", "偶 writes 禺 as 田冂厶, 禺 as 日巾厶"},  // CHISE: ⿰ 亻 禺
  };
  for (const Fault& f : faults) {
    std::map<std::string, Decomposition> changed = lines;
    ASSERT_TRUE(changed.count(f.character)) << f.character;
    Split& roots = changed[f.character].roots;
    roots.clear();
    for (const std::string& glyph : Utf8Chars(f.written))
      roots.push_back({glyph, roots_->Find(glyph)});
    const std::vector<std::string> texts = found(changed);
    EXPECT_NE(std::find(texts.begin(), texts.end(), f.expected), texts.end())
        << f.character << " " << f.written;
  }
}

// The figures zmdata prints may grow but not slide back.
TEST_F(DefaultDataSet, DecompositionsReachTheirFigures) {
  const auto lines = ReadDecompositionLines(*roots_);
  int level1 = 0, level2 = 0;
  for (const auto& [c, split] : lines) {
    level1 += Gb2312Level(c) == 1;
    level2 += Gb2312Level(c) == 2;
  }
  EXPECT_GE(level1, 3666);
  EXPECT_GE(level2, 2586);
  const EssayFrequency frequency = EssayFrequency::Read(ZM_ESSAY, SimplifiedChinese());
  std::vector<std::string> gb2312;
  for (const std::string& c : index_->Characters()) {
    if (Gb2312Level(c)) gb2312.push_back(c);
  }
  const std::vector<std::string> ranked = frequency.RankCharacters(gb2312);
  ASSERT_GE(ranked.size(), 1000u);
  EXPECT_EQ(ranked.front(), "的");
  const int top =
      static_cast<int>(std::count_if(ranked.begin(), ranked.begin() + 1000,
                                     [&](const std::string& c) { return lines.count(c) != 0; }));
  EXPECT_GE(top, 997);
}

// Splits that once gave the table's code by coincidence, and splits a learner meets first.
TEST_F(DefaultDataSet, DecompositionsOfCharactersALearnerMeetsFirstAndOfFormerCoincidences) {
  const auto lines = ReadDecompositionLines(*roots_);
  const std::pair<const char*, const char*> wrong[] = {
      {"指", "扌勹日"},   {"脂", "月勹日"},   {"酯", "酉勹日"}, {"诣", "讠勹日"},
      {"璐", "王足勹口"}, {"潞", "氵足勹口"}, {"刘", "亠八刂"}, {"禚", "礻讠火火"},
      {"啷", "口丶艮力"}, {"蜴", "虫日欠"},   {"埸", "土日欠"}, {"勰", "力毛田心"},
      {"踬", "足十且"},   {"躅", "足角虫"},   {"髑", "骨角虫"}, {"嚣", "口口足丁口"}};
  for (const auto& [c, roots] : wrong) {
    if (const auto it = lines.find(c); it != lines.end()) {
      EXPECT_NE(it->second.first, roots) << c;
    }
  }
  const std::pair<const char*, const char*> right[] = {{"指", "扌匕日"},
                                                       {"刘", "文刂"},
                                                       {"就", "亠口小尤"},
                                                       {"得", "彳日一寸"},
                                                       {"作", "亻𠂉\uE004"},
                                                       {"高", "亠口\uE008"},
                                                       {"于", "一\uE007"},
                                                       {"告", "⺧口"},
                                                       {"先", "⺧儿"},
                                                       {"共", "龷八"},
                                                       {"黄", "龷由八"},
                                                       {"君", "尹口"},
                                                       {"以", "厶人"},
                                                       {"复", "𠂉日夂"},
                                                       {"前", "䒑月刂"},
                                                       {"这", "辶文"},
                                                       {"进", "辶二\uE000"},
                                                       {"选", "辶⺧儿"},
                                                       {"造", "辶⺧口"},
                                                       {"病", "疒一冂人"},
                                                       {"都", "者阝"},
                                                       {"事", "\uE007口彐"},
                                                       {"官", "宀㠯"},
                                                       {"卷", "龹㔾"},
                                                       {"乐", "\uE00A小"},
                                                       {"叫", "口丩"},
                                                       {"降", "阝夂㐄"},
                                                       {"巨", "匚コ"},
                                                       {"载", "𢦏车"},
                                                       {"泰", "𡗗氺"},
                                                       {"然", "⺼大丶灬"},
                                                       {"险", "阝人二⺍"},
                                                       {"烧", "火\uE00B兀"},
                                                       {"帆", "巾凡"},
                                                       {"曲", "日刂"},
                                                       {"衣", "亠𧘇"},
                                                       {"那", "\uE012二阝"},
                                                       {"留", "\uE00A丶刀田"},
                                                       {"敝", "氺冂攵"},
                                                       {"年", "𠂉\uE014"},
                                                       {"向", "\uE017口"},
                                                       {"寒", "宀\uE015八冫"},
                                                       {"卑", "\uE016十"},
                                                       {"册", "\uE018\uE018一"},
                                                       {"命", "人一口卩"},
                                                       {"输", "车人一月刂"},
                                                       {"转", "车二乚丶"},
                                                       {"重", "\uE01E日土"},
                                                       {"睡", "目\uE01E卄土"},
                                                       {"象", "⺈口\uE01F"},
                                                       {"像", "亻⺈口\uE01F"},
                                                       {"通", "辶マ𱏹"},
                                                       {"痛", "疒マ𱏹"},
                                                       {"角", "⺈𱏹"},
                                                       {"嘴", "口止匕⺈𱏹"},
                                                       {"定", "宀𤴓"},
                                                       {"包", "勹巳"},
                                                       {"喜", "士口䒑口"},
                                                       {"容", "穴人口"},
                                                       {"遇", "辶日巾厶"},
                                                       {"擦", "扌宀\uE01C示"},
                                                       {"游", "氵方𠂉子"},
                                                       {"餐", "卜夕又食"},
                                                       {"假", "亻\uE020コ又"},
                                                       {"编", "纟户𠕁"},
                                                       {"偏", "亻户𠕁"},
                                                       {"刚", "\uE021刂"},
                                                       {"钢", "钅\uE021"},
                                                       {"喝", "口日\uE025"},
                                                       {"歇", "日\uE025欠"},
                                                       {"蔼", "艹讠日\uE025"},
                                                       {"南", "十𠕒"}};
  for (const auto& [c, roots] : right) {
    const auto it = lines.find(c);
    ASSERT_NE(it, lines.end()) << c;
    EXPECT_EQ(it->second.first, roots) << c;
  }
}

// A root that writes a character with a typed split is taught with examples, each a character
// written with that root and typed with the code its split gives; 曲 and 入 write only level 2
// characters (蛐 ikk, 氽 odkv).
TEST_F(DefaultDataSet, EveryRootThatWritesACharacterIsTaughtWithExamples) {
  const auto lines = ReadDecompositionLines(*roots_);
  const auto writtenWith = [&](const std::string& c, const Root* root) {
    const auto it = lines.find(c);
    if (it == lines.end()) return false;
    const std::vector<std::string> glyphs = Utf8Chars(it->second.first);
    return std::any_of(glyphs.begin(), glyphs.end(),
                       [&](const std::string& g) { return roots_->Find(g) == root; });
  };
  std::set<const Root*> writing;
  for (const auto& [c, split] : lines) {
    if (split.second.size() < 2) continue;
    if (!index_->HasCode(c, CodeFromRootCodes(split.second))) continue;
    for (const std::string& g : Utf8Chars(split.first)) writing.insert(roots_->Find(g));
  }
  EXPECT_TRUE(writing.count(roots_->Find("曲")) && writing.count(roots_->Find("入")));
  const std::string kExamples = "例字：";
  for (const pugi::xml_node item : LibDef("全部字根").children()) {
    const std::string c = item.attribute("c").value();  // 丨（亅）: the root and its similar forms
    const Root* root = roots_->Find(Utf8Chars(c).front());
    ASSERT_TRUE(root) << c;
    if (!writing.count(root)) continue;
    const std::string a = item.attribute("a").value();
    const std::size_t at = a.find(kExamples);
    ASSERT_NE(at, std::string::npos) << c << ": " << a;
    // "例字：他 nyi　什 ned", the examples set apart by an ideographic space.
    std::string examples = a.substr(at + kExamples.size());
    for (std::size_t space; (space = examples.find("　")) != std::string::npos;)
      examples.replace(space, std::string("　").size(), " ");
    std::istringstream words(examples);
    int shown = 0;
    for (std::string example, code; words >> example >> code; ++shown) {
      EXPECT_TRUE(writtenWith(example, root)) << c << ": " << example;
      EXPECT_TRUE(index_->HasCode(example, code)) << c << ": " << example << " " << code;
    }
    EXPECT_GE(shown, 1) << c << ": " << a;
  }
}

TEST_F(DefaultDataSet, HelpDocumentsHaveEveryTopicAndHelpKey) {
  const auto load = [](const char* file, pugi::xml_document& doc) {
    const std::optional<std::string> bytes = ReadWholeFile(kProgramDir / "help" / file);
    ASSERT_TRUE(bytes) << file;
    EXPECT_EQ(bytes->rfind("<?xml version=\"1.0\" encoding=\"gb2312\"?>", 0), 0u) << file;
    const std::string utf8 = Cp936ToUtf8(*bytes);
    ASSERT_TRUE(doc.load_buffer(utf8.data(), utf8.size())) << file;
  };
  pugi::xml_document help;
  load("help.txt", help);
  const pugi::xml_node topics = help.document_element().first_child();
  const pugi::xml_node texts = topics.next_sibling();
  for (const char* topic : {"使用者必读", "使用手册", "软件的设计思想", "训练说明", "各单元说明"}) {
    EXPECT_TRUE(topics.find_child_by_attribute("Name", topic)) << topic;
    EXPECT_FALSE(std::string(texts.find_child_by_attribute("Name", topic).text().get()).empty())
        << topic;
  }
  EXPECT_TRUE(
      texts.find_child_by_attribute("Name", help.document_element().attribute("Name").value()));

  pugi::xml_document unitHelp;
  load("unithelp.txt", unitHelp);
  const pugi::xml_node entries = unitHelp.document_element().first_child();
  for (const auto& [caption, helpKey] : kPanel) {
    EXPECT_FALSE(
        std::string(entries.find_child_by_attribute("Name", helpKey.c_str()).text().get()).empty())
        << helpKey;
    // Units from 200 up show the entry named like the unit beside their drill.
    if (LibDef(caption).attribute("LibNo").as_int() >= 200) {
      EXPECT_TRUE(entries.find_child_by_attribute("Name", caption.c_str())) << caption;
    }
  }
  const std::optional<std::string> codepeek =
      ReadWholeFile(kProgramDir / "help" / "help_codepeek.txt");
  ASSERT_TRUE(codepeek);
  EXPECT_NE(Cp936ToUtf8(*codepeek).find("监视剪贴板"), std::string::npos);
}

TEST_F(DefaultDataSet, KeyTableLinesNeverPartARootFromItsCode) {
  // Roots are as wide as two letters; a key's line in the table is 254 pixels.
  const auto widthOf = [](const QString& line) {
    int pixels = 0;
    for (const QChar c : line) pixels += c.unicode() < 0x80 ? 6 : 12;
    return pixels;
  };
  std::map<char, QStringList> byKey;
  for (const Root& r : roots_->roots()) {
    byKey[r.code[0]] << QString::fromStdString(r.glyph) + QString::fromStdString(r.code);
  }
  for (const auto& [key, entries] : byKey) {
    const QStringList lines = KeepEntriesWhole(entries, widthOf, 254).split('\n');
    QStringList back;
    for (const QString& line : lines) {
      const QStringList parts = line.split(' ');
      EXPECT_TRUE(parts.size() == 1 || widthOf(line) <= 254) << key << ": " << line.toStdString();
      back << parts;
    }
    EXPECT_EQ(back, entries) << key;
  }
}

TEST_F(DefaultDataSet, PicturesHaveTheirDesignedSizes) {
  for (const PictureSize& picture : PictureSizes()) {
    const QImage image(
        QString::fromStdString((kProgramDir / "images" / picture.fileName).string()));
    ASSERT_FALSE(image.isNull()) << picture.fileName;
    EXPECT_EQ(image.width(), picture.width) << picture.fileName;
    EXPECT_EQ(image.height(), picture.height) << picture.fileName;
  }
  EXPECT_EQ(QImage(QString::fromStdString((kProgramDir / "images" / "splash.png").string())).size(),
            QSize(464, 307));
}

}  // namespace
}  // namespace zm::data
