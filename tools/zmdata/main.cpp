// zmdata: builds the default data set into a program folder.
//   zmdata --table ZHENGMA_TXT --src DATA_SRC --out PROGRAM_DIR
// ZHENGMA_TXT is Debian's Zhengma table as mb2txt prints it; DATA_SRC is the project's
// hand-written sources. A learner's users/user0.dat that already exists is never replaced.

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/scrambler.h"
#include "tools/zmdata/code_table_builder.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/help_documents.h"
#include "tools/zmdata/pictures.h"
#include "tools/zmdata/roots_check.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unit_libraries.h"
#include "tools/zmdata/user_document.h"

namespace fs = std::filesystem;
using namespace zm::data;

namespace {

void WriteDataFile(zm::ScramblerState& state, const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  if (!zm::WriteScrambled(state, path, text)) throw DataError("cannot write " + path.string());
}

void WritePlainFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  if (!zm::WriteFileAtomically(path, bytes)) throw DataError("cannot write " + path.string());
}

int CountGb2312(const std::map<std::string, Decomposition>& decompositions) {
  int count = 0;
  for (const auto& entry : decompositions) count += Gb2312Level(entry.first) != 0;
  return count;
}

void BuildDataSet(const std::string& tablePath, const fs::path& src, const fs::path& out) {
  const DebianTable table = ReadDebianTable(tablePath);
  zm::ScramblerState state;
  WriteDataFile(state, out / "data" / "zmmb.en", BuildCodeTableText(table));

  const TableIndex index(table);
  const RootsTable roots = RootsTable::Read(src / "roots.txt");
  if (const auto wrong = RootsDisagreeingWithTable(roots, index); !wrong.empty()) {
    throw DataError((src / "roots.txt").string() + ": the root " + wrong.front() +
                    " disagrees with Debian's table");
  }
  const auto decompositions = DecomposeCharacters(roots, ReadComponents(src / "components.txt"), index);
  WriteDataFile(state, out / "data" / "zmcz.en", BuildDecompositionText(decompositions));
  std::printf("zmdata: verified decompositions for %d of GB2312's 6763 characters (%zu in all)\n",
              CountGb2312(decompositions), decompositions.size());

  const std::vector<UnitLibrary> units =
      BuildUnitLibraries(src / "units.txt", UnitSources{roots, index, decompositions});
  const fs::path userDocument = out / "users" / "user0.dat";
  if (!fs::exists(userDocument)) WriteDataFile(state, userDocument, BuildUserDocumentText(units));

  WritePlainFile(out / "help" / "help.txt",
                 BuildHelpDocumentText(ReadHelpSections(src / "help" / "help.txt", "topic")));
  WritePlainFile(out / "help" / "unithelp.txt",
                 BuildUnitHelpDocumentText(ReadHelpSections(src / "help" / "unithelp.txt", "entry")));
  WritePlainFile(out / "help" / "help_codepeek.txt",
                 BuildPlainHelpText(ReadSourceText(src / "help" / "help_codepeek.txt")));
  DrawPictures(out / "images", roots);
}

}  // namespace

int main(int argc, char** argv) {
  std::string tablePath;
  fs::path src;
  fs::path out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--table") tablePath = argv[i + 1];
    if (flag == "--src") src = argv[i + 1];
    if (flag == "--out") out = argv[i + 1];
  }
  if (tablePath.empty() || src.empty() || out.empty()) {
    std::fputs("usage: zmdata --table ZHENGMA_TXT --src DATA_SRC --out PROGRAM_DIR\n", stderr);
    return 2;
  }
  // The pictures are drawn without a display, on build machines too.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  try {
    BuildDataSet(tablePath, src, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zmdata: %s\n", e.what());
    return 1;
  }
  return 0;
}
