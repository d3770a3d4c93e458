// zmcodec: turns a scrambled data file into plain text and back.
//   zmcodec decode IN OUT [--utf8]   plain text of IN into OUT (--utf8: as UTF-8)
//   zmcodec encode IN OUT [--utf8]   scrambled form of IN into OUT (--utf8: IN is UTF-8)
// The options may stand anywhere; after "--" every argument is a name.
// Unlike the programs, the tool keeps every byte, NULs included, so any file round-trips.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "tools/tool_options.h"

namespace {

const zm::tools::Tool kTool{
    "zmcodec", "zmcodec decode|encode [--utf8] [--] IN OUT",
    "Turns a scrambled data file of the programs (data/zmmb.en, data/zmcz.en, users/user0.dat)\n"
    "into plain text (decode) and plain text into a scrambled file (encode). Every byte is kept.\n"
    "  --utf8       the plain text is UTF-8, converted from and to code page 936 on the way\n"
    "  --           what follows are file names, even when they begin with -\n"
    "  --help       show this help\n"
    "  --version    show the version\n"};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args;
  bool utf8 = false;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (!options || !zm::tools::IsOption(a)) {
      args.push_back(a);
    } else if (a == "--") {
      options = false;
    } else if (a == "--help") {
      return zm::tools::ShowHelp(kTool);
    } else if (a == "--version") {
      return zm::tools::ShowVersion(kTool);
    } else if (a == "--utf8") {
      utf8 = true;
    } else {
      return zm::tools::UnknownOption(kTool, a);
    }
  }
  if (args.empty() || (args[0] != "decode" && args[0] != "encode")) {
    return zm::tools::UsageError(kTool, "decode or encode comes first");
  }
  if (args.size() != 3) return zm::tools::UsageError(kTool, "IN and OUT are two files");
  const bool decode = args[0] == "decode";
  const std::string in(args[1]);
  const std::string out(args[2]);

  std::optional<std::string> bytes = zm::ReadWholeFile(in);
  if (!bytes) {
    std::fprintf(stderr, "zmcodec: cannot read %s\n", in.c_str());
    return 1;
  }
  zm::ScramblerState state;
  if (decode) {
    zm::ScrambleText(state, *bytes);
    if (utf8) *bytes = zm::Cp936ToUtf8(*bytes);
  } else {
    if (utf8) *bytes = zm::Utf8ToCp936(*bytes);
    zm::ScrambleText(state, *bytes);
  }
  if (!zm::WriteFileAtomically(out, *bytes)) {
    std::fprintf(stderr, "zmcodec: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
