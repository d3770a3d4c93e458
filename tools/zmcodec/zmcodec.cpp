// zmcodec: turns a scrambled data file into plain text and back.
//   zmcodec decode IN OUT [--utf8]   plain text of IN into OUT (--utf8: as UTF-8)
//   zmcodec encode IN OUT [--utf8]   scrambled form of IN into OUT (--utf8: IN is UTF-8)
// Unlike the programs, the tool keeps every byte, NULs included, so any file round-trips.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"

namespace {

int Usage() {
  std::fputs("usage: zmcodec decode|encode IN OUT [--utf8]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args;
  bool utf8 = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--utf8") {
      utf8 = true;
    } else {
      args.push_back(a);
    }
  }
  if (args.size() != 3 || (args[0] != "decode" && args[0] != "encode")) return Usage();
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
