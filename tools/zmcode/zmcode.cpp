// zmcode: looks Zhengma codes up from a terminal, reading the same data files as the programs.
//   zmcode [--data DIR] [--decomp] [--] TEXT...
//   zmcode [--data DIR] --ideal [FILE]
// Each argument is looked up as codepeek looks up a typed input: one result line "text：code"
// per word, and for a word that is not in the table one per character of it that is.
// --decomp adds the roots and base-root codes of a single character.
// --ideal prints the fewest keys the table allows for a text (standard input without FILE).
// Text is UTF-8 in and out. Exit status 1 when nothing at all was found.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/atomic_file.h"
#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "common/program_folders.h"
#include "common/word_lookup.h"
#include "tools/tool_options.h"
#include "tools/zmcode/ideal_listing.h"
#include "typing/core/candidate_table.h"

namespace {

const zm::tools::Tool kTool{
    "zmcode", "zmcode [--data DIR] [--decomp] [--] TEXT...  |  zmcode [--data DIR] --ideal [FILE]",
    "Looks up the Zhengma codes of characters and words: one line \"text：code\" per word, and "
    "for\n"
    "a text that is not a word of the table one per character of it that is. Text is UTF-8.\n"
    "  --data DIR   read DIR/data/zmmb.en (and zmcz.en) instead of the data set the programs\n"
    "               read: beside zmcode in a build, in share/qinghe/ beside its bin/ installed\n"
    "  --decomp     add the roots and base-root codes of a single character\n"
    "  --ideal      print the cheapest way to type FILE (standard input without it) by the\n"
    "               table: one item a line with its code and selection key ('_' for space),\n"
    "               then \"K keys, C characters, ideal code length X.XXXX, U uncoded\"\n"
    "  --           what follows is text to look up, even when it begins with -\n"
    "  --help       show this help\n"
    "  --version    show the version\n"
    "Exit status 1 when nothing at all was found.\n"};

int PrintIdeal(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  if (args.size() > 1) return zm::tools::UsageError(kTool, "--ideal takes at most one FILE");
  std::string text;
  if (args.empty()) {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else if (std::optional<std::string> file = zm::ReadWholeFile(args.front())) {
    text = std::move(*file);
  } else {
    std::fprintf(stderr, "zmcode: cannot read %s\n", args.front().c_str());
    return 1;
  }
  zm::ScramblerState state;
  zm::typing::CandidateTable table;
  if (!table.Load(state, folder)) {
    std::fprintf(stderr, "zmcode: cannot read %s\n", (folder / "data" / "zmcand.en").c_str());
    return 1;
  }
  zm::tools::WriteIdealListing(table, text, stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The data set the programs read: beside zmcode in a build, in share/ once installed.
  std::filesystem::path folder = zm::ProgramFoldersOfProcess(argv[0]).data;
  bool decomp = false;
  bool ideal = false;
  std::vector<std::string> args;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (!options || !zm::tools::IsOption(a)) {
      args.emplace_back(a);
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
    } else if (a == "--ideal") {
      ideal = true;
    } else {
      return zm::tools::UnknownOption(kTool, a);
    }
  }
  if (ideal) return PrintIdeal(folder, args);
  if (args.empty()) return zm::tools::UsageError(kTool, "no text to look up");
  std::vector<std::string> texts;
  for (const std::string& a : args) texts.push_back(zm::Utf8ToCp936(a));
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
