// zmdata as the build runs it: a malformed source stops it with the file and line, a missing
// table or frequency list names its package, and a learner's existing document is never
// replaced. And zmdata as the person writing components.txt runs it: why a character has no
// line, which have none. And the sheet of root glyphs a teacher reviews.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"
#include "tests/support/test_support.h"
#include "tools/zmdata/roots_table.h"

namespace {

namespace fs = std::filesystem;

struct ZmdataRun {
  int status;
  std::string errors;
  std::string output;
};

// `what` is what zmdata is asked to do (--out DIR, --explain …); what it prints is kept in `work`.
ZmdataRun RunZmdataFor(const std::string& what, const std::string& table, const fs::path& src,
                       const fs::path& work, const std::string& essay = ZM_ESSAY) {
  const fs::path errors = work / "stderr.txt";
  const fs::path output = work / "stdout.txt";
  const std::string command = std::string(ZMDATA_EXE) + " --table '" + table +
                              "' --unihan '" ZM_UNIHAN_TEXT "' --radicals '" ZM_CJK_RADICALS
                              "' --essay '" +
                              essay + "' --src '" + src.string() + "' " + what + " >'" +
                              output.string() + "' 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return {status, zm::ReadWholeFile(errors).value_or(""), zm::ReadWholeFile(output).value_or("")};
}

ZmdataRun RunZmdata(const std::string& table, const fs::path& src, const fs::path& out,
                    const std::string& essay = ZM_ESSAY) {
  return RunZmdataFor("--out '" + out.string() + "'", table, src, out, essay);
}

// A copy of the sources whose components.txt has `extraLines` appended.
fs::path SourcesWith(const zm::test::TempDir& work, const std::string& extraLines) {
  const fs::path src = work / "src";
  fs::copy(ZM_DATA_SRC, src, fs::copy_options::recursive);
  std::ofstream(src / "components.txt", std::ios::app) << extraLines;
  return src;
}

TEST(ZmdataCommand, KeepsAnExistingUserDocumentAndWritesTheRest) {
  zm::test::TempDir out;
  fs::create_directories(out / "users");
  std::ofstream(out / "users" / "user0.dat") << "a learner's progress";
  const ZmdataRun run = RunZmdata(ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, out.path());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(zm::ReadWholeFile(out / "users" / "user0.dat"), "a learner's progress");
  for (const char* file :
       {"data/zmmb.en", "data/zmcand.en", "data/zmcz.en", "data/zmzp.en", "help/help.txt",
        "help/unithelp.txt", "help/help_codepeek.txt", "images/keytable1.png"}) {
    EXPECT_TRUE(fs::exists(out / file)) << file;
  }
}

TEST(ZmdataCommand, RefusesAMalformedSourceLineWithItsFileAndLine) {
  zm::test::TempDir work;
  const fs::path src = work / "src";
  fs::copy(ZM_DATA_SRC, src, fs::copy_options::recursive);
  std::string units = zm::ReadWholeFile(src / "units.txt").value();
  const std::size_t lines = static_cast<std::size_t>(std::count(units.begin(), units.end(), '\n'));
  std::ofstream(src / "units.txt", std::ios::app) << "残缺的一行\n";
  fs::create_directories(work / "out");
  const ZmdataRun run = RunZmdata(ZM_DEBIAN_TABLE_TEXT, src, work / "out");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find((src / "units.txt").string() + ":" + std::to_string(lines + 1) + ":"),
            std::string::npos)
      << run.errors;
  EXPECT_FALSE(fs::exists(work / "out" / "users" / "user0.dat"));
}

TEST(ZmdataCommand, NamesThePackageOfAMissingSource) {
  zm::test::TempDir out;
  ZmdataRun run = RunZmdata("/nonexistent/zhengma.txt", ZM_DATA_SRC, out.path());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("fcitx-table-zhengma"), std::string::npos) << run.errors;
  run = RunZmdata(ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, out.path(), "/nonexistent/essay.txt");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("rime-essay"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(out / "users" / "user0.dat"));
}

// Each written split is shown with its roots and the witness that refuses it: 怪 written with ⺗
// (4 strokes) instead of 忄 keeps its code and word-building code but not its stroke count; 面's
// split gives neither its code nor its word-building code, and 面 is taught apart with a note.
TEST(ZmdataCommand, ExplainsWhichWitnessRefusesEachSplit) {
  zm::test::TempDir work;
  const fs::path src = SourcesWith(work, "怪\t⺗又土\n");
  const ZmdataRun run = RunZmdataFor("--explain 怪面", ZM_DEBIAN_TABLE_TEXT, src, work.path());
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto has = [&](const std::string& text) {
    return run.output.find(text) != std::string::npos;
  };
  EXPECT_TRUE(has("怪: uxb, ^ux, 8 strokes; line: 忄又土 (uxb)")) << run.output;
  EXPECT_TRUE(
      has("忄 u + 又 xs + 土 b → uxb, the table's code; ^ux agrees; strokes add up to 8 → passes"))
      << run.output;
  EXPECT_TRUE(has(
      "⺗ u + 又 xs + 土 b → uxb, the table's code; ^ux agrees; strokes 4+2+3 against 8: differ → "
      "refused by strokes\n"))
      << run.output;
  EXPECT_TRUE(
      has("面: gj gjkd, ^gj, 9 strokes; line: none, an exception with the note "
          "例外字，编码单独记\n"))
      << run.output;
  EXPECT_TRUE(
      has("no code of the table; ^gi, the table's ^gj: differs; strokes add up to 9 → refused by "
          "code, ^\n"))
      << run.output;
  EXPECT_FALSE(fs::exists(work / "data")) << "a report writes no data set";
}

// The characters without a line, most frequent first: 好 (女子) appears once its line is taken
// out, the characters that keep a line never appear, and an exception says it is one.
TEST(ZmdataCommand, ListsTheCharactersWithoutALineMostFrequentFirst) {
  zm::test::TempDir before;
  const ZmdataRun all =
      RunZmdataFor("--missing 1", ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, before.path());
  ASSERT_EQ(all.status, 0) << all.errors;
  EXPECT_EQ(all.output.find("\t好\t"), std::string::npos);
  // 面 has no line and is marked as taught apart.
  const std::size_t mian = all.output.find("\t面\t");
  ASSERT_NE(mian, std::string::npos);
  const std::string mianLine = all.output.substr(mian, all.output.find('\n', mian) - mian);
  EXPECT_TRUE(mianLine.ends_with("\tan exception")) << mianLine;

  zm::test::TempDir work;
  const fs::path src = work / "src";
  fs::copy(ZM_DATA_SRC, src, fs::copy_options::recursive);
  std::string components = zm::ReadWholeFile(src / "components.txt").value();
  components.replace(components.find("好\t女子\n"), std::string("好\t女子\n").size(), "");
  std::ofstream(src / "components.txt", std::ios::trunc) << components;
  const ZmdataRun run = RunZmdataFor("--missing 1", ZM_DEBIAN_TABLE_TEXT, src, work.path());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("\n18\t好\tzmya zya, ^zy\t6 strokes\n"), std::string::npos)
      << run.output.substr(0, 300);

  std::istringstream lines(run.output);
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header.rfind("GB2312 level 1: ", 0), 0u) << header;
  int previousRank = 0, listed = 0;
  for (std::string line; std::getline(lines, line); ++listed) {
    const int rank = std::stoi(line);
    EXPECT_GT(rank, previousRank) << line;
    previousRank = rank;
  }
  EXPECT_EQ(header, "GB2312 level 1: " + std::to_string(listed) +
                        " characters without a line, most frequent first (rank among GB2312)");
}

TEST(ZmdataCommand, RefusesAListOfAnUnknownLevel) {
  zm::test::TempDir work;
  EXPECT_NE(RunZmdataFor("--missing 3", ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, work.path()).status, 0);
}

}  // namespace

// The sheet a teacher reviews the root glyphs on: a cell for every root and similar form of the
// roots table, each with a glyph in its em square and, for those that write a character, an
// example under it; a missing root face is said, not drawn around.
TEST(ZmdataCommand, DrawsTheRootSheetOfEveryRootGlyph) {
  zm::test::TempDir work;
  const fs::path sheet = work / "roots.png";
  const std::string face = std::string(ZM_PROGRAM_DIR) + "/duda.ttf";
  const ZmdataRun run = RunZmdataFor("--face '" + face + "' --sheet '" + sheet.string() + "'",
                                     ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, work.path());
  ASSERT_EQ(run.status, 0) << run.errors;
  const zm::data::RootsTable roots =
      zm::data::RootsTable::Read(fs::path(ZM_DATA_SRC) / "roots.txt");
  std::size_t glyphs = 0;
  for (const zm::data::Root& r : roots.roots()) glyphs += 1 + r.similar.size();
  const QImage image(QString::fromStdString(sheet.string()));
  ASSERT_FALSE(image.isNull());
  // 12 cells of 96 × 132 to a row, within a margin of 16.
  const std::size_t rows = (glyphs + 11) / 12;
  ASSERT_EQ(image.width(), 16 * 2 + 12 * 96);
  ASSERT_EQ(image.height(), static_cast<int>(16 * 2 + rows * 132));
  const auto inked = [&](int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x)
        if (qGray(image.pixel(x, y)) < 96) return true;
    return false;
  };
  int examples = 0;
  for (std::size_t i = 0; i < glyphs; ++i) {
    const int left = 16 + static_cast<int>(i % 12) * 96, top = 16 + static_cast<int>(i / 12) * 132;
    EXPECT_TRUE(inked(left + 20, top + 8, 56, 60)) << "cell " << i;
    examples += inked(left + 8, top + 96, 80, 32);
  }
  EXPECT_GT(examples, static_cast<int>(glyphs * 9 / 10));

  const ZmdataRun faceless = RunZmdataFor("--face '" + (work / "none.ttf").string() +
                                              "' --sheet '" + (work / "none.png").string() + "'",
                                          ZM_DEBIAN_TABLE_TEXT, ZM_DATA_SRC, work.path());
  EXPECT_NE(faceless.status, 0);
  EXPECT_NE(faceless.errors.find("cannot load the root face"), std::string::npos)
      << faceless.errors;
  EXPECT_FALSE(fs::exists(work / "none.png"));
}
