// The search for decompositions from how Unihan says characters are built: it must keep only
// a split that reproduces the table's code and that the character's sound or Cangjie code
// supports, and drop what stays ambiguous.

#include "tools/zmdata/structure_search.h"

#include <gtest/gtest.h>

#include "tools/zmdata/debian_table.h"

namespace zm::data {
namespace {

SourceLine Line(std::vector<std::string> fields) { return {"fixture", 1, std::move(fields)}; }

RootsTable FixtureRoots() {
  std::vector<SourceLine> lines;
  for (const auto& [glyph, code] : std::vector<std::pair<std::string, std::string>>{{"石", "g"},
                                                                                    {"马", "x"},
                                                                                    {"工", "bi"},
                                                                                    {"口", "j"},
                                                                                    {"也", "yi"},
                                                                                    {"弋", "yi"},
                                                                                    {"木", "f"},
                                                                                    {"又", "xs"},
                                                                                    {"氵", "v"}}) {
    lines.push_back(Line({glyph, code, "副根"}));
  }
  return RootsTable::FromLines(lines);
}

// Radical and residual strokes, total strokes, reading, Cangjie.
struct Entry {
  const char* codePoint;
  const char* rs;
  int strokes;
  const char* reading;
  const char* cangjie;
};

std::string UnihanText(const std::vector<Entry>& entries) {
  std::string text = "# Unihan fixture\n";
  for (const Entry& e : entries) {
    const std::string cp = e.codePoint;
    if (*e.rs) text += cp + "\tkRSUnicode\t" + e.rs + "\n";
    text += cp + "\tkTotalStrokes\t" + std::to_string(e.strokes) + "\n";
    text += cp + "\tkMandarin\t" + e.reading + "\n";
    text += cp + "\tkCangjie\t" + e.cangjie + "\n";
  }
  return text;
}

class StructureSearchTest : public ::testing::Test {
 protected:
  StructureSearchTest()
      : roots_(FixtureRoots()),
        index_(ParseDebianTable(
            "[Data]\n"
            "ga 石\nxa 马\nbi 工\nja 口\nyi 也\nyia 弋\nfa 木\nxs 又\nvaaa 氵\n"
            "gxvv 码\ngbi 码石\nvyi 池\nfyi 杙\njxs 叹\nfxs 权\nvgx 湡\njxvv 吗\n")),
        unihan_(UnihanStructure::FromText(
            UnihanText({
                {"U+77F3", "112.0", 5, "shí", "MR"},
                {"U+9A6C", "187'.0", 3, "mǎ", "NVSM"},
                {"U+5DE5", "48.0", 3, "gōng", "MLM"},
                {"U+53E3", "30.0", 3, "kǒu", "R"},
                {"U+4E5F", "5.2", 3, "yě", "PD"},
                {"U+5F0B", "56.0", 3, "yì", "IP"},
                {"U+6728", "75.0", 4, "mù", "D"},
                {"U+53C8", "29.0", 2, "yòu", "E"},
                {"U+6C35", "85.0", 3, "shuǐ", "E"},
                {"U+7801", "112.3", 8, "mǎ",
                 "MRNVM"},  // 石 + 马; 工 fits the strokes, not the code
                {"U+6C60", "85.3", 6, "chí", "EPD"},  // 也 and 弋 both give vyi: ambiguous
                {"U+6759", "75.3", 7, "yì", "DIP"},  // 也 and 弋 both give fyi: 弋 shares the sound
                {"U+53F9", "30.2", 5, "tàn", "RO"},    // 口 + 又 with nothing to support it
                {"U+6743", "75.2", 6, "quán", "DE"},   // 木 + 又, the Cangjie code agrees
                {"U+6E61", "85.8", 11, "yú", "EMRM"},  // 氵 + 码, once 码 is found
            }),
            "# radicals\n30; 2F1D; 53E3\n75; 2F4A; 6728\n112; 2F6F; 77F3\n")),
        forms_(RadicalForms::FromLines({Line({"85", "氵"})})) {}

  std::map<std::string, Decomposition> Search(std::map<std::string, Decomposition> known = {}) {
    const DecompositionCheck check(index_, nullptr, nullptr);
    AddStructuralDecompositions(
        StructureSources{roots_, index_, unihan_, forms_, check, components_}, known);
    return known;
  }

  Decomposition Of(const std::string& glyph) {
    return Decomposition{{RootUse{glyph, roots_.Find(glyph)}}, ""};
  }

  RootsTable roots_;
  TableIndex index_;
  UnihanStructure unihan_;
  RadicalForms forms_;
  ComponentsTable components_;
};

TEST_F(StructureSearchTest, TakesOnlyWhatTheCodeAndTheEvidenceSupport) {
  std::map<std::string, Decomposition> known;
  for (const char* root : {"石", "马", "工", "口", "也", "弋", "木", "又", "氵"})
    known[root] = Of(root);
  const auto found = Search(known);

  ASSERT_TRUE(found.count("码"));
  EXPECT_EQ(RootsText(found.at("码")), "石马");
  EXPECT_EQ(found.at("码").code, "gxvv");
  EXPECT_FALSE(found.count("池")) << RootsText(found.at("池"));  // two splits, no sound to choose
  ASSERT_TRUE(found.count("杙"));
  EXPECT_EQ(RootsText(found.at("杙")), "木弋");
  EXPECT_FALSE(found.count("叹")) << RootsText(found.at("叹"));  // unique, but nothing supports it
  ASSERT_TRUE(found.count("权"));
  EXPECT_EQ(BaseCodesText(found.at("权")), "f xs");
  ASSERT_TRUE(found.count("湡"));  // a character found in one round is a remainder in the next
  EXPECT_EQ(RootsText(found.at("湡")), "氵石马");
  EXPECT_EQ(found.at("湡").code, "vgx");
  EXPECT_FALSE(found.count("码石"));  // words are not characters
}

TEST_F(StructureSearchTest, LeavesAloneWhatComponentsSaysACharacterIsWrittenWith) {
  std::map<std::string, Decomposition> known;
  for (const char* root : {"石", "马", "工", "口", "也", "弋", "木", "又", "氵"})
    known[root] = Of(root);
  components_["码"] = {"工马"};  // a written split the table does not confirm: no search either
  const auto found = Search(known);
  EXPECT_FALSE(found.count("码"));
  EXPECT_TRUE(found.count("权"));
}

TEST_F(StructureSearchTest, KeepsDecompositionsItWasGivenAndNeedsVerifiedParts) {
  std::map<std::string, Decomposition> known{{"马", Of("马")}, {"木", Of("木")}};
  known["码"] =
      Decomposition{{RootUse{"石", roots_.Find("石")}, RootUse{"马", roots_.Find("马")}}, "given"};
  const auto found = Search(known);
  EXPECT_EQ(found.at("码").code, "given");
  // 又 has no decomposition of its own here, so 权 has no remainder to be built from.
  EXPECT_FALSE(found.count("权"));
}

TEST(UnihanStructure, ReadsRadicalsStrokesTonelessReadingsAndRadicalCharacters) {
  const UnihanStructure u = UnihanStructure::FromText(
      "U+7EA2\tkRSUnicode\t120'.3 120.3\nU+7EA2\tkTotalStrokes\t6 9\nU+7EA2\tkMandarin\thóng gōng\n"
      "U+7EA2\tkPhonetic\t655 684*\nU+7EA2\tkDefinition\tred\nbroken "
      "line\nU+5DDC\tkRSUnicode\t47.-1\n",
      "# comment\n120'; 2EB0; 7E9F\n85; 2F54; 6C34\n");
  const CharStructure* red = u.Find("红");
  ASSERT_NE(red, nullptr);
  ASSERT_EQ(red->radicals.size(), 2u);
  EXPECT_EQ(red->radicals[0].radical, "120'");
  EXPECT_EQ(red->radicals[0].residual, 3);
  EXPECT_EQ(red->totalStrokes, 6);
  EXPECT_EQ(red->readings, (std::vector<std::string>{"hong", "gong"}));
  EXPECT_EQ(red->phoneticClasses, (std::vector<std::string>{"655", "684"}));
  EXPECT_EQ(u.RadicalCharacter("120'"), "纟");
  EXPECT_EQ(u.RadicalCharacter("85"), "水");
  EXPECT_EQ(u.RadicalCharacter("86"), "");
  EXPECT_EQ(Toneless("lǜ"), "lv");
  EXPECT_EQ(Toneless("ḿ"), "m");
}

TEST(RadicalForms, ListedFormsFirstElseTheRadicalItselfAndMalformedLinesRefused) {
  const UnihanStructure u = UnihanStructure::FromText("", "85; 2F54; 6C34\n64; 2F3F; 624B\n");
  const RadicalForms forms = RadicalForms::FromLines({Line({"85", "氵水氺"})});
  EXPECT_EQ(forms.FormsOf("85", u), (std::vector<std::string>{"氵", "水", "氺"}));
  EXPECT_EQ(forms.FormsOf("64", u), (std::vector<std::string>{"手"}));
  EXPECT_TRUE(forms.FormsOf("999", u).empty());
  for (const std::string radical : {"水", "85''", "'85"}) {
    EXPECT_THROW(RadicalForms::FromLines({Line({radical, "氵"})}), DataError) << radical;
  }
  EXPECT_THROW(RadicalForms::FromLines({Line({"85", "氵"}), Line({"85", "水"})}), DataError);
}

}  // namespace
}  // namespace zm::data
