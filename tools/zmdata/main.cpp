// zmdata: builds the default data set into a program folder.
//   zmdata --table ZHENGMA_TXT --unihan UNIHAN_TXT --radicals CJK_RADICALS_TXT --essay ESSAY_TXT
//          --src DATA_SRC --out PROGRAM_DIR
//   zmdata (the same inputs) --src DATA_SRC --explain CHARACTERS
//   zmdata (the same inputs) --src DATA_SRC --missing LEVEL
//   zmdata (the same inputs) --src DATA_SRC --face DUDA_TTF --sheet PNG
// ZHENGMA_TXT is Debian's Zhengma table as mb2txt prints it; UNIHAN_TXT holds Unihan's structure
// and variant fields and CJK_RADICALS_TXT is Unicode's CJKRadicals.txt (both from Debian's
// unicode-data): with them zmdata searches decompositions from how characters are built, checks
// their stroke counts and reads the frequency list as simplified Chinese. ESSAY_TXT is
// rime-essay's word list, the frequencies the units are ranked by. DATA_SRC is the project's
// hand-written sources. A learner's users/user0.dat that already exists is never replaced.
// --explain prints why each of CHARACTERS has its line or none; --missing prints the GB2312
// characters of LEVEL (1 or 2) without a line, most frequent first; neither writes anything.
// --sheet draws every root glyph, as the root face DUDA_TTF and 宋体 draw it, with its code point,
// its code and a character written with it, for a teacher's review.

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "tools/tool_options.h"
#include "tools/zmdata/candidate_order.h"
#include "tools/zmdata/code_exceptions.h"
#include "tools/zmdata/code_table_builder.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/decomposition_check.h"
#include "tools/zmdata/decomposition_report.h"
#include "tools/zmdata/essay_frequency.h"
#include "tools/zmdata/help_documents.h"
#include "tools/zmdata/pictures.h"
#include "tools/zmdata/radical_forms.h"
#include "tools/zmdata/root_sheet.h"
#include "tools/zmdata/roots_check.h"
#include "tools/zmdata/structure_search.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"
#include "tools/zmdata/unit_libraries.h"
#include "tools/zmdata/user_document.h"

namespace fs = std::filesystem;
using namespace zm::data;

namespace {

const zm::tools::Tool kTool{
    "zmdata",
    "zmdata --table ZHENGMA_TXT --unihan UNIHAN_TXT --radicals CJK_RADICALS_TXT --essay ESSAY_TXT\n"
    "              --src DATA_SRC (--out PROGRAM_DIR | --explain CHARACTERS | --missing 1|2 |\n"
    "              --face DUDA_TTF --sheet PNG)",
    "Builds the default data set (code table, decomposition table, learner's document, help "
    "texts,\n"
    "pictures) into a program folder. A learner's users/user0.dat that exists is kept.\n"
    "  --table ZHENGMA_TXT        Debian's Zhengma table as mb2txt prints it\n"
    "  --unihan UNIHAN_TXT        Unihan's structure and variant fields\n"
    "  --radicals CJK_RADICALS    Unicode's CJKRadicals.txt\n"
    "  --essay ESSAY_TXT          rime-essay's word list, the frequencies of characters and words\n"
    "  --src DATA_SRC             the project's hand-written sources (data-src/)\n"
    "  --out PROGRAM_DIR          the program folder to fill\n"
    "  --explain CHARACTERS       print why each character has its decomposition or none\n"
    "  --missing 1|2              print GB2312's characters of that level without one\n"
    "  --sheet PNG                draw every root glyph with its code and an example character\n"
    "  --face DUDA_TTF            the root face the sheet draws with\n"
    "  --help                     show this help\n"
    "  --version                  show the version\n"};

// "U+E82B" for the one character of a key, joined by "+" for a longer one.
std::string CodePoints(const std::string& utf8) {
  std::string out;
  for (const char32_t cp : QString::fromStdString(utf8).toUcs4()) {
    char code[16];
    std::snprintf(code, sizeof code, "%sU+%04X", out.empty() ? "" : "+", static_cast<unsigned>(cp));
    out += code;
  }
  return out;
}

void WriteDataFile(zm::ScramblerState& state, const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  if (!zm::WriteScrambled(state, path, text)) throw DataError("cannot write " + path.string());
}

void WritePlainFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  if (!zm::WriteFileAtomically(path, bytes)) throw DataError("cannot write " + path.string());
}

// The figures count the most frequent characters of GB2312 up to this rank.
constexpr std::size_t kFrequentCharacters = 1000;
// The typing window's 前500, 中500 and 后500 come from this many of the most frequent.
constexpr std::size_t kTypingCharacters = 1500;

// data/zmzp.en: the most frequent characters of GB2312 in the order the units rank them, one a
// line (code page 936).
std::string FrequentCharactersText(const std::vector<std::string>& ranked) {
  std::string text;
  for (std::size_t i = 0; i < std::min(ranked.size(), kTypingCharacters); ++i) {
    text += zm::Utf8ToCp936(ranked[i]) + "\r\n";
  }
  return text;
}

std::vector<std::string> RankedGb2312(const TableIndex& index, const EssayFrequency& frequency) {
  std::vector<std::string> gb2312;
  for (const std::string& c : index.Characters()) {
    if (Gb2312Level(c) != 0) gb2312.push_back(c);
  }
  return frequency.RankCharacters(std::move(gb2312));
}

struct Inputs {
  std::string table;
  fs::path unihan;
  fs::path radicals;
  fs::path essay;
  fs::path src;
  fs::path out;
  std::string explain;  // characters to explain instead of building
  int missingLevel =
      0;           // a GB2312 level whose characters without a line to list instead of building
  fs::path sheet;  // the root sheet to draw instead of building
  fs::path face;   // the root face it draws with
  bool Reports() const { return !explain.empty() || missingLevel != 0 || !sheet.empty(); }
};

// The written splits first; then, round by round, the search from the characters' structure and
// the written splits again, whose parts may now be characters the search found.
std::map<std::string, Decomposition> BuildDecompositions(
    const RootsTable& roots, const ComponentsTable& components, const TableIndex& index,
    const DecompositionCheck& check, const UnihanStructure& unihan, const fs::path& src) {
  auto decompositions = DecomposeCharacters(roots, components, index, check);
  const RadicalForms forms = RadicalForms::Read(src / "radical_forms.txt");
  while (true) {
    AddStructuralDecompositions(StructureSources{roots, index, unihan, forms, check, components},
                                decompositions);
    const std::size_t before = decompositions.size();
    decompositions.merge(DecomposeCharacters(roots, components, index, check, decompositions));
    if (decompositions.size() == before) return decompositions;
  }
}

void BuildDataSet(const Inputs& in) {
  const fs::path& src = in.src;
  const fs::path& out = in.out;
  const DebianTable table = ReadDebianTable(in.table);
  const TableIndex index(table);
  const RootsTable roots = RootsTable::Read(src / "roots.txt");
  if (const auto wrong = RootsDisagreeingWithTable(roots, index); !wrong.empty()) {
    throw DataError((src / "roots.txt").string() + ": the root " + wrong.front() +
                    " disagrees with Debian's table");
  }
  const UnihanStructure unihan = UnihanStructure::Read(in.unihan, in.radicals);
  const EssayFrequency frequency = EssayFrequency::Read(in.essay, SimplifiedChinese());
  const RootStrokes rootStrokes = RootStrokes::Read(src / "root_strokes.txt");
  const DecompositionCheck check(index, &unihan, &rootStrokes);
  const ComponentsTable components = ReadComponents(src / "components.txt");
  const auto decompositions = BuildDecompositions(roots, components, index, check, unihan, src);
  const std::vector<CodeException> exceptions =
      ReadCodeExceptions(src / "exceptions.txt", index, decompositions);
  const std::vector<std::string> ranked = RankedGb2312(index, frequency);
  if (in.Reports()) {
    const ReportSources sources{roots,       components, index,          unihan,
                                rootStrokes, check,      decompositions, exceptions};
    if (!in.explain.empty()) std::fputs(ExplainDecompositions(sources, in.explain).c_str(), stdout);
    if (in.missingLevel != 0)
      std::fputs(MissingDecompositionsText(sources, in.missingLevel, ranked).c_str(), stdout);
    if (!in.sheet.empty()) {
      DrawRootSheet(in.sheet, in.face, RootSheetEntries(roots, decompositions, ranked));
    }
    return;
  }

  zm::ScramblerState state;
  const CodeTableText codes = BuildCodeTableText(table);
  WriteDataFile(state, out / "data" / "zmmb.en", codes.text);
  std::printf("zmdata: the code table has %zu keys\n", codes.keys);
  WriteDataFile(state, out / "data" / "zmcand.en", BuildCandidateOrderText(table));
  if (!codes.skippedKeys.empty()) {
    std::string which;
    for (const std::string& key : codes.skippedKeys) which += " " + CodePoints(key);
    std::printf(
        "zmdata: left %zu keys of the Zhengma table out of the code table, since GB18030 cannot "
        "encode them:%s\n",
        codes.skippedKeys.size(), which.c_str());
  }
  WriteDataFile(state, out / "data" / "zmcz.en",
                BuildDecompositionText(decompositions, exceptions));
  WriteDataFile(state, out / "data" / "zmzp.en", FrequentCharactersText(ranked));
  const std::vector<std::string> frequent(
      ranked.begin(), ranked.begin() + std::min(ranked.size(), kFrequentCharacters));
  std::printf("zmdata: %s",
              FiguresText(MeasureDecompositions(decompositions, check, frequent)).c_str());
  std::string taughtApart;
  for (const CodeException& e : exceptions) taughtApart += " " + e.character;
  std::printf("zmdata: %zu characters whose code no split explains have a note instead:%s\n",
              exceptions.size(), taughtApart.c_str());

  const std::vector<UnitLibrary> units = BuildUnitLibraries(
      src / "units.txt", UnitSources{roots, index, decompositions, frequency, unihan});
  const fs::path userDocument = out / "users" / "user0.dat";
  if (!fs::exists(userDocument)) WriteDataFile(state, userDocument, BuildUserDocumentText(units));

  WritePlainFile(out / "help" / "help.txt",
                 BuildHelpDocumentText(ReadHelpSections(src / "help" / "help.txt", "topic")));
  WritePlainFile(out / "help" / "unithelp.txt", BuildUnitHelpDocumentText(ReadHelpSections(
                                                    src / "help" / "unithelp.txt", "entry")));
  WritePlainFile(out / "help" / "help_codepeek.txt",
                 BuildPlainHelpText(ReadSourceText(src / "help" / "help_codepeek.txt")));
  DrawPictures(out / "images", roots);
}

}  // namespace

int main(int argc, char** argv) {
  Inputs in;
  std::string missingLevel;
  const std::map<std::string_view, std::string*> textFlags = {
      {"--table", &in.table}, {"--explain", &in.explain}, {"--missing", &missingLevel}};
  const std::map<std::string_view, fs::path*> pathFlags = {
      {"--unihan", &in.unihan}, {"--radicals", &in.radicals}, {"--essay", &in.essay},
      {"--src", &in.src},       {"--out", &in.out},           {"--sheet", &in.sheet},
      {"--face", &in.face}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help") return zm::tools::ShowHelp(kTool);
    if (flag == "--version") return zm::tools::ShowVersion(kTool);
    const auto text = textFlags.find(flag);
    const auto path = pathFlags.find(flag);
    if (text == textFlags.end() && path == pathFlags.end()) {
      return zm::tools::IsOption(flag)
                 ? zm::tools::UnknownOption(kTool, flag)
                 : zm::tools::UsageError(kTool, "unexpected argument " + std::string(flag));
    }
    if (i + 1 == argc) return zm::tools::UsageError(kTool, std::string(flag) + " needs a value");
    if (text != textFlags.end()) *text->second = argv[++i];
    if (path != pathFlags.end()) *path->second = argv[++i];
  }
  if (!missingLevel.empty()) {
    if (missingLevel != "1" && missingLevel != "2")
      return zm::tools::UsageError(kTool, "--missing takes 1 or 2");
    in.missingLevel = missingLevel == "1" ? 1 : 2;
  }
  if (in.table.empty() || in.unihan.empty() || in.radicals.empty() || in.essay.empty() ||
      in.src.empty()) {
    return zm::tools::UsageError(kTool,
                                 "--table, --unihan, --radicals, --essay and --src are all needed");
  }
  if (!in.Reports() && in.out.empty()) {
    return zm::tools::UsageError(kTool, "--out, --explain, --missing or --sheet says what to do");
  }
  if (in.sheet.empty() != in.face.empty()) {
    return zm::tools::UsageError(kTool, "--sheet and --face go together");
  }
  // The pictures are drawn without a display, on build machines too.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  try {
    BuildDataSet(in);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zmdata: %s\n", e.what());
    return 1;
  }
  return 0;
}
