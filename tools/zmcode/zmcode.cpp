// zmcode: looks Zhengma codes up from a terminal, reading the same data files as the programs.
//   zmcode [--data DIR] [--decomp] TEXT...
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
#include "lookup/core/word_lookup.h"

int main(int argc, char** argv) {
  // The data set the programs read: beside zmcode in a build, in share/ once installed.
  std::filesystem::path folder = zm::ProgramFoldersOfProcess(argv[0]).data;
  bool decomp = false;
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--data" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--decomp") {
      decomp = true;
    } else {
      texts.push_back(zm::Utf8ToCp936(a));
    }
  }
  if (texts.empty()) {
    std::fputs("usage: zmcode [--data DIR] [--decomp] TEXT...\n", stderr);
    return 2;
  }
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
