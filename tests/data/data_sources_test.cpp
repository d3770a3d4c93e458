// The hand-written sources: what a well-formed one gives, and that a malformed line is
// refused with its file and line.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_support.h"
#include "tools/zmdata/code_exceptions.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/decomposition_check.h"
#include "tools/zmdata/essay_frequency.h"
#include "tools/zmdata/help_documents.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/unit_libraries.h"

namespace zm::data {
namespace {

std::filesystem::path WriteFile(const test::TempDir& dir, const std::string& name,
                                const std::string& text) {
  const std::filesystem::path path = dir / name;
  std::ofstream(path) << text;
  return path;
}

// Runs fn and returns the DataError's message, or "" when nothing was thrown.
template <typename Fn>
std::string ErrorOf(Fn&& fn) {
  try {
    fn();
  } catch (const DataError& e) {
    return e.what();
  }
  return {};
}

constexpr const char* kRoots =
    "# note\n"
    "一\ta\t笔画\n"
    "木\tf\t第一主根\n"
    "子\tya\t第二主根\n"
    "纟\tz\t第一主根\t糸\t绞丝旁\n";

constexpr const char* kTable =
    "[Data]\n"
    "a 一\nfa 木\nya 子\nfya 李\nff 林\nffv 林\nffvv 林\nfyaa 杍\nzaaa 纟\nzaaa 糸\n";

TEST(DataSources, MalformedLinesNameTheirFileAndLine) {
  test::TempDir dir;
  struct Case {
    const char* file;
    const char* text;
    std::function<void(const std::filesystem::path&)> read;
  };
  const auto readRoots = [](const std::filesystem::path& p) { RootsTable::Read(p); };
  const Case cases[] = {
      {"roots.txt", "一\ta\t笔画\n木\tF\t第一主根\n", readRoots},    // code not lower case
      {"roots.txt", "一\ta\t笔画\n木\tf\t主根\n", readRoots},        // unknown class
      {"roots.txt", "一\ta\t笔画\n木木\tf\t第一主根\n", readRoots},  // two characters
      {"roots.txt", "一\ta\t笔画\n一\ta\t笔画\n", readRoots},        // listed twice
      {"roots.txt", "一\ta\t笔画\n木\tf\n", readRoots},              // missing field
      {"components.txt", "林\t木木\n李\n",
       [](const std::filesystem::path& p) { ReadComponents(p); }},
      {"help.txt", "@topic 甲\n@entry 乙\n文字\n",
       [](const std::filesystem::path& p) { ReadHelpSections(p, "topic"); }},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = WriteFile(dir, c.file, c.text);
    const std::string message = ErrorOf([&] { c.read(path); });
    EXPECT_NE(message.find(path.string() + ":2:"), std::string::npos)
        << c.text << " -> " << message;
  }
  const std::filesystem::path noTopic = WriteFile(dir, "help.txt", "文字\n");
  EXPECT_NE(ErrorOf([&] { ReadHelpSections(noTopic, "topic"); }).find(":1:"), std::string::npos);
}

TEST(DataSources, DecompositionKeepsOnlySplitsThatGiveTheTableCode) {
  test::TempDir dir;
  const RootsTable roots = RootsTable::Read(WriteFile(dir, "roots.txt", kRoots));
  const TableIndex index(ParseDebianTable(kTable));
  // 李 has a wrong split first and the right one second; 杍 has only a wrong one; 林 is
  // split through a part that is itself a character.
  const ComponentsTable components = ComponentsFromLines({
      {"c", 1, {"李", "子木 木子"}},
      {"c", 2, {"杍", "木一"}},
      {"c", 3, {"林", "木杍"}},
      {"c", 4, {"杍", "杍"}},  // a character made of itself must not hang the search
  });
  const auto d =
      DecomposeCharacters(roots, components, index, DecompositionCheck(index, nullptr, nullptr));
  ASSERT_TRUE(d.count("李"));
  EXPECT_EQ(RootsText(d.at("李")), "木子");
  EXPECT_EQ(BaseCodesText(d.at("李")), "f ya");
  EXPECT_EQ(d.at("李").code, "fya");
  EXPECT_FALSE(d.count("杍"));
  EXPECT_FALSE(d.count("林"));  // 木+木一 gives fa..., not ffvv
  ASSERT_TRUE(d.count("木"));   // a root that is a character: its code filled with a
  EXPECT_EQ(d.at("木").code, "fa");
  ASSERT_TRUE(d.count("纟"));
  EXPECT_EQ(d.at("纟").code, "zaaa");
  ASSERT_TRUE(d.count("糸"));  // a similar form is typed like its root
  EXPECT_EQ(RootsText(d.at("糸")), "糸");
  EXPECT_EQ(BuildDecompositionText({{"李", d.at("李")}}, {}), test::G("李\t木子\tf ya\r\n"));
}

// A character whose code no split explains gets its note for roots and no base-root codes, in
// code point order among the splits; a line that names no such character is refused.
TEST(DataSources, ExceptionsAreCharactersWithoutASplitAndTheirNotesFitARootsText) {
  test::TempDir dir;
  const RootsTable roots = RootsTable::Read(WriteFile(dir, "roots.txt", kRoots));
  const TableIndex index(ParseDebianTable(std::string(kTable) + "fff 森\n"));
  const auto d = DecomposeCharacters(roots, ComponentsFromLines({{"c", 1, {"李", "木子"}}}), index,
                                     DecompositionCheck(index, nullptr, nullptr));
  const std::string note = "例外字，编码单独记";
  const std::string longest = "例外字例外字例外字例外字例外字例外x";  // 35 bytes
  const auto exceptions =
      CodeExceptionsFromLines({{"e", 1, {"森", note}}, {"e", 2, {"杍", longest}}}, index, d);
  EXPECT_EQ(BuildDecompositionText({{"李", d.at("李")}}, exceptions),
            test::G("杍\t" + longest + "\t\r\n李\t木子\tf ya\r\n森\t" + note + "\t\r\n"));

  const std::pair<std::vector<std::string>, const char*> wrong[] = {
      {{"森林", note}, "one character"},           {{"a", note}, "one character"},
      {{"未", note}, "does not type 未"},          {{"李", note}, "李 has the split 木子 (fya)"},
      {{"森", longest + "x"}, "at most 35 bytes"},
  };
  for (const auto& [fields, problem] : wrong) {
    SCOPED_TRACE(fields[0] + " " + fields[1]);
    const std::string message = ErrorOf([&] {
      CodeExceptionsFromLines({{"exceptions.txt", 4, fields}}, index, d);
    });
    EXPECT_NE(message.find("exceptions.txt:4:"), std::string::npos) << message;
    EXPECT_NE(message.find(problem), std::string::npos) << message;
  }
  const std::string twice = ErrorOf([&] {
    CodeExceptionsFromLines({{"e", 1, {"森", note}}, {"e", 2, {"森", note}}}, index, d);
  });
  EXPECT_NE(twice.find("e:2: 森 is listed twice"), std::string::npos) << twice;
}

TEST(DataSources, ALongerCodeExtendsOnlyACodeThatIsNotTheShortFormOfAnother) {
  test::TempDir dir;
  const RootsTable roots = RootsTable::Read(WriteFile(dir, "roots.txt", kRoots));
  // 子子 gives yaya. 孖 is typed only yay, so yaya extends it; 孨's yay is the short form of its
  // yayb, which yaya contradicts.
  const TableIndex index(ParseDebianTable(std::string(kTable) + "yay 孖\nyay 孨\nyayb 孨\n"));
  const ComponentsTable components =
      ComponentsFromLines({{"c", 1, {"孖", "子子"}}, {"c", 2, {"孨", "子子"}}});
  const auto d =
      DecomposeCharacters(roots, components, index, DecompositionCheck(index, nullptr, nullptr));
  ASSERT_TRUE(d.count("孖"));
  EXPECT_EQ(d.at("孖").code, "yaya");
  EXPECT_FALSE(d.count("孨"));
}

TEST(DataSources, AnUnlistedPartIsExpandedIntoTheLineVerifiedElsewhere) {
  test::TempDir dir;
  const RootsTable roots = RootsTable::Read(WriteFile(dir, "roots.txt", kRoots));
  const TableIndex index(ParseDebianTable(std::string(kTable) + "fff 森\n"));
  const DecompositionCheck check(index, nullptr, nullptr);
  const ComponentsTable components = ComponentsFromLines({{"c", 1, {"森", "木林"}}});
  EXPECT_FALSE(DecomposeCharacters(roots, components, index, check).count("森"));
  // 林 found elsewhere (by the search from the characters' structure); 木 is given too and must
  // not come back.
  std::map<std::string, Decomposition> verified;
  verified["林"] =
      Decomposition{{RootUse{"木", roots.Find("木")}, RootUse{"木", roots.Find("木")}}, "ffvv"};
  verified["木"] = Decomposition{{RootUse{"木", roots.Find("木")}}, "fa"};
  const auto d = DecomposeCharacters(roots, components, index, check, verified);
  ASSERT_TRUE(d.count("森"));
  EXPECT_EQ(RootsText(d.at("森")), "木木木");
  EXPECT_EQ(d.at("森").code, "fff");
  EXPECT_FALSE(d.count("木"));
}

TEST(DataSources, UnitRulesFillUnitsAndRefuseEmptyOnes) {
  test::TempDir dir;
  const RootsTable roots = RootsTable::Read(WriteFile(dir, "roots.txt", kRoots));
  const TableIndex index(ParseDebianTable(kTable));
  const std::map<std::string, Decomposition> none;
  const UnihanStructure unihan = UnihanStructure::FromText("", "");
  const EssayFrequency frequency = EssayFrequency::FromText("", SimplifiedChinese());
  const UnitSources sources{roots, index, none, frequency, unihan};
  const auto units = BuildUnitLibraries(
      {{"u", 1, {"主根", "2", "roots 第一主根"}}, {"u", 2, {"简码", "17", "short 1"}}}, sources);
  ASSERT_EQ(units.size(), 2u);
  ASSERT_EQ(units[0].items.size(), 2u);
  EXPECT_EQ(units[0].items[1].c, "纟（糸）");
  EXPECT_EQ(units[0].items[1].m, "z");
  EXPECT_EQ(units[0].items[1].a, "绞丝旁。");
  EXPECT_EQ(units[1].items.size(), 1u);  // 一 a

  const std::string empty = ErrorOf([&] {
    BuildUnitLibraries({{"units.txt", 7, {"空", "0", "split 5+"}}}, sources);
  });
  EXPECT_NE(empty.find("units.txt:7:"), std::string::npos) << empty;
  const std::string unknown = ErrorOf([&] {
    BuildUnitLibraries({{"units.txt", 3, {"甲", "0", "magic"}}}, sources);
  });
  EXPECT_NE(unknown.find("units.txt:3: unknown rule magic"), std::string::npos) << unknown;
  const std::string badNo = ErrorOf([&] {
    BuildUnitLibraries({{"units.txt", 4, {"甲", "x", "short 1"}}}, sources);
  });
  EXPECT_NE(badNo.find("units.txt:4:"), std::string::npos) << badNo;
}

}  // namespace
}  // namespace zm::data
