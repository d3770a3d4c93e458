// zmcode: looks Zhengma codes up from a terminal, reading the same data files as the programs.
//   zmcode [--data DIR] [--decomp] [--] TEXT...
// Each argument is looked up as codepeek looks up a typed input: one result line "text：code"
// per word, and for a word that is not in the table one per character of it that is.
// --decomp adds the roots and base-root codes of a single character.
// Text is UTF-8 in and out. Exit status 1 when nothing at all was found.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "common/program_folders.h"
#include "common/word_lookup.h"
#include "tools/tool_options.h"

namespace {

const zm::tools::Tool kTool{
    "zmcode", "zmcode [--data DIR] [--decomp] [--] TEXT...",
    "Looks up the Zhengma codes of characters and words: one line \"text：code\" per word, and "
    "for\n"
    "a text that is not a word of the table one per character of it that is. Text is UTF-8.\n"
    "  --data DIR   read DIR/data/zmmb.en (and zmcz.en) instead of the data set the programs\n"
    "               read: beside zmcode in a build, in share/qinghe/ beside its bin/ installed\n"
    "  --decomp     add the roots and base-root codes of a single character\n"
    "  --           what follows is text to look up, even when it begins with -\n"
    "  --help       show this help\n"
    "  --version    show the version\n"
    "Exit status 1 when nothing at all was found.\n"};

}  // namespace

int main(int argc, char** argv) {
  // The data set the programs read: beside zmcode in a build, in share/ once installed.
  std::filesystem::path folder = zm::ProgramFoldersOfProcess(argv[0]).data;
  bool decomp = false;
  std::vector<std::string> texts;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (!options || !zm::tools::IsOption(a)) {
      texts.push_back(zm::Utf8ToCp936(a));
    } else if (a == "--") {
      options = false;
    } else if (a == "--help") {
      return zm::tools::ShowHelp(kTool);
    } else if (a == "--version") {
      return zm::tools::ShowVersion(kTool);
    } else if (a == "--data") {
      if (i + 1 == argc) return zm::tools::UsageError(kTool, "--data needs a folder");
      folder = argv[++i];
    } else if (a == "--decomp") {
      decomp = true;
    } else {
      return zm::tools::UnknownOption(kTool, a);
    }
  }
  if (texts.empty()) return zm::tools::UsageError(kTool, "no text to look up");
  const std::filesystem::path codeFile = folder / "data" / "zmmb.en";
  zm::ScramblerState state;
  zm::CodeTable codes;
  if (!codes.LoadCodeTable(state, folder)) {
    std::fprintf(stderr, "zmcode: cannot read %s\n", codeFile.c_str());
    return 1;
  }
  zm::DecompTable decomps;
  if (decomp && !decomps.LoadDecompTable(state, folder)) {
    std::fprintf(stderr, "zmcode: cannot read %s\n", (folder / "data" / "zmcz.en").c_str());
    return 1;
  }

  bool found = false;
  std::string line;
  for (const std::string& text : texts) {
    zm::LookUpWords(codes, text, [&](std::string_view word, std::string_view code) {
      zm::AssignResultLine(line, word, code);
      std::printf("%s\n", zm::Cp936ToUtf8(line).c_str());
      found = true;
    });
    if (decomp && zm::Cp936CharCount(text) == 1) {
      if (const zm::DecompEntry* e = decomps.DecompOf(text)) {
        std::printf("字根拆分：%s\n", zm::Cp936ToUtf8(e->roots).c_str());
        std::printf("基根代码：%s\n", zm::Cp936ToUtf8(e->baseCodes).c_str());
      }
    }
  }
  return found ? 0 : 1;
}
