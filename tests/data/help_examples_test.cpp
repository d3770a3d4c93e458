// Every example in the help texts the build wrote agrees with the data set: each code with the
// code table, each split with the decomposition table, each root's code with the roots table and
// each word-building code with Debian's table. The help writes its examples in these forms:
//   郑＝䒑ua＋大gd＋阝y → uagy       a split, each root with its code, and the character's code
//   郑码＝郑ug＋码gx → uggx          a word from its characters' word-building codes
//   郑^ug                           a character's word-building code
//   明 kq／kqvv                      a character or word and codes it is typed with
//   土b                             a root and its code
// Letters in “” are prose (补“vv”). A code in any other form fails, so that no example goes
// unchecked.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <map>
#include <pugixml.hpp>

#include "common/atomic_file.h"
#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/source_file.h"
#include "tools/zmdata/table_index.h"

namespace zm::data {
namespace {

const std::filesystem::path kProgramDir = ZM_PROGRAM_DIR;

// Han characters, the radical forms roots are written with (⺧, 𠂉) and the root shapes Unicode
// lacks, which the root face draws in the user-defined area.
const QString kHan = QStringLiteral(
    "[\\x{2E80}-\\x{2FDF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{E000}-\\x{E765}\\x{F900}-\\x{"
    "FAFF}\\x{20000}-\\x{3FFFF}]");

QRegularExpression Pattern(const QString& text) {
  return QRegularExpression(QString(text).replace(QStringLiteral("H"), kHan),
                            QRegularExpression::UseUnicodePropertiesOption);
}

std::string Std(const QString& s) { return s.toStdString(); }

class HelpExamples : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    index_ = new TableIndex(ReadDebianTable(ZM_DEBIAN_TABLE_TEXT));
    roots_ = new RootsTable(RootsTable::Read(std::filesystem::path(ZM_DATA_SRC) / "roots.txt"));
    codes_ = new CodeTable;
    ScramblerState state;
    ASSERT_TRUE(codes_->LoadCodeTable(state, kProgramDir));
    splits_ = new std::map<std::string, std::string>;
    const std::optional<std::string> decomp =
        ReadScrambled(state, kProgramDir / "data" / "zmcz.en");
    ASSERT_TRUE(decomp);
    // A line without base-root codes holds a note, not a split.
    ForEachLine(Cp936ToUtf8(*decomp), [](std::string_view line) {
      const std::size_t tab = line.find('\t');
      const std::size_t tab2 = line.find('\t', tab + 1);
      if (tab2 == std::string_view::npos || tab2 + 1 == line.size()) return;
      (*splits_)[std::string(line.substr(0, tab))] =
          std::string(line.substr(tab + 1, tab2 - tab - 1));
    });
  }
  static void TearDownTestSuite() {
    delete splits_;
    delete codes_;
    delete roots_;
    delete index_;
  }

  // The texts of the two help documents and codepeek's help, as the build wrote them.
  static std::vector<std::pair<std::string, std::string>> HelpTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const char* file : {"help.txt", "unithelp.txt"}) {
      const std::optional<std::string> bytes = ReadWholeFile(kProgramDir / "help" / file);
      EXPECT_TRUE(bytes) << file;
      pugi::xml_document doc;
      const std::string utf8 = Cp936ToUtf8(bytes.value_or(""));
      EXPECT_TRUE(doc.load_buffer(utf8.data(), utf8.size())) << file;
      for (const pugi::xpath_node entry : doc.select_nodes("//*[@Name and text()]")) {
        texts.emplace_back(std::string(file) + " " + entry.node().attribute("Name").value(),
                           entry.node().text().get());
      }
    }
    texts.emplace_back(
        "help_codepeek.txt",
        Cp936ToUtf8(ReadWholeFile(kProgramDir / "help" / "help_codepeek.txt").value_or("")));
    return texts;
  }

  static bool Typed(const std::string& text, const std::string& code) {
    const std::optional<std::string_view> listed = codes_->CodeOf(Utf8ToCp936(text));
    return listed && (" " + std::string(*listed) + " ").find(" " + code + " ") != std::string::npos;
  }

  // Checks every example of one text; returns the text with the examples blanked out.
  static QString CheckExamples(const std::string& where, QString text) {
    const auto blank = [&](const QRegularExpressionMatch& m) {
      text.replace(m.capturedStart(), m.capturedLength(),
                   QString(m.capturedLength(), QLatin1Char(' ')));
    };
    const QRegularExpression part = Pattern(QStringLiteral("(H)([a-z]+)"));
    for (auto it = Pattern(QStringLiteral("(H+)＝((?:H[a-z]+＋)*H[a-z]+)(?: → ([a-z]+))?"))
                       .globalMatch(text);
         it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const std::string whole = Std(m.captured(1));
      std::string glyphs;
      for (auto p = part.globalMatch(m.captured(2)); p.hasNext();) {
        const QRegularExpressionMatch pm = p.next();
        const std::string glyph = Std(pm.captured(1));
        const std::string code = Std(pm.captured(2));
        glyphs += glyph;
        if (Utf8Length(whole) == 1) {
          const Root* root = roots_->Find(glyph);
          EXPECT_TRUE(root && root->code == code) << where << ": the root " << glyph << code;
        } else {
          EXPECT_EQ(index_->BuildingCode(glyph), code) << where << ": " << glyph << "^" << code;
        }
      }
      if (Utf8Length(whole) == 1) {
        const auto split = splits_->find(whole);
        EXPECT_TRUE(split != splits_->end() && split->second == glyphs)
            << where << ": " << whole << " is not " << glyphs;
      } else {
        EXPECT_EQ(glyphs, whole) << where;
      }
      if (m.hasCaptured(3))
        EXPECT_TRUE(Typed(whole, Std(m.captured(3))))
            << where << ": " << whole << " " << Std(m.captured(3));
      blank(m);
    }
    for (auto it = Pattern(QStringLiteral("(H)\\^([a-z]+)")).globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      EXPECT_EQ(index_->BuildingCode(Std(m.captured(1))), Std(m.captured(2)))
          << where << ": " << Std(m.captured(0));
      blank(m);
    }
    for (auto it = Pattern(QStringLiteral("(H+) ([a-z]+(?:／[a-z]+)*)(?![A-Za-z0-9.\\\\_:+-])"))
                       .globalMatch(text);
         it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      for (const QString& code : m.captured(2).split(QStringLiteral("／"))) {
        EXPECT_TRUE(Typed(Std(m.captured(1)), Std(code)))
            << where << ": " << Std(m.captured(1)) << " " << Std(code);
      }
      blank(m);
    }
    for (auto it = Pattern(QStringLiteral("(H)([a-z]+)(?![A-Za-z0-9])")).globalMatch(text);
         it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const Root* root = roots_->Find(Std(m.captured(1)));
      EXPECT_TRUE(root && root->code == Std(m.captured(2)))
          << where << ": the root " << Std(m.captured(0));
      blank(m);
    }
    return text;
  }

  static TableIndex* index_;
  static RootsTable* roots_;
  static CodeTable* codes_;
  static std::map<std::string, std::string>* splits_;
};

TableIndex* HelpExamples::index_ = nullptr;
RootsTable* HelpExamples::roots_ = nullptr;
CodeTable* HelpExamples::codes_ = nullptr;
std::map<std::string, std::string>* HelpExamples::splits_ = nullptr;

TEST_F(HelpExamples, EveryCodeSplitAndWordBuildingCodeAgreesWithTheData) {
  // Letters that are names, not codes, and letters quoted as prose.
  const QRegularExpression prose(
      QStringLiteral("rootdrill|codepeek|rime-essay|\\busers\\b|“[^”]*”"));
  // A run of lower-case letters that no letter, digit or file-name sign touches.
  const QRegularExpression leftover(
      QStringLiteral("(?<![A-Za-z0-9.\\\\_:+-])[a-z]+(?![A-Za-z0-9.\\\\_:+-])"));
  for (const auto& [where, text] : HelpTexts()) {
    const QString rest = CheckExamples(where, QString::fromStdString(text).remove(prose));
    for (auto it = leftover.globalMatch(rest); it.hasNext();) {
      ADD_FAILURE() << where << ": \"" << Std(it.next().captured(0))
                    << "\" is a code in no example form";
    }
  }
}

// The examples the learner needs most, present in the help and so checked above.
TEST_F(HelpExamples, TeachTheExamplesOfTheRules) {
  std::string all;
  for (const auto& [where, text] : HelpTexts()) all += text + "\n";
  for (const char* example :
       {"郑＝䒑ua＋大gd＋阝y → uagy", "进行＝进wb＋行oi → wboi", "这个＝这wv＋个ov → wvov",
        "道路＝道wu＋路jr → wujr", "林＝木f＋木f → ffvv", "亻 naaa", "吉 bjv／bjvv"}) {
    EXPECT_NE(all.find(example), std::string::npos) << example;
  }
  EXPECT_EQ(all.find("丷＋一＋大＋阝"), std::string::npos);
}

// The check itself catches a wrong code, a wrong split and a code in no example form.
TEST_F(HelpExamples, TheCheckCatchesWrongExamples) {
  const struct {
    const char* text;
    int failures;
  } cases[] = {
      {"郑＝丷ud＋一a＋大gd＋阝y → uagy", 1},  // the split the data does not have
      {"郑＝䒑ua＋大gd＋阝y → uggy", 1},       // a code the table does not have
      {"好＝女zm＋子yd → zmya", 1},            // a wrong root code
      {"郑码＝郑ua＋码gx → uggx", 1},          // a wrong word-building code
      {"明 kq／kqvx", 1},
      {"土c", 1},
      {"码^gv", 1},
      {"补 vv", 1},  // 补 is typed with no code vv
  };
  for (const auto& c : cases) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      CheckExamples("case", QString::fromUtf8(c.text));
    }
    EXPECT_EQ(failures.size(), c.failures) << c.text;
  }
}

}  // namespace
}  // namespace zm::data
