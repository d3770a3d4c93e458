// zmdata: builds the default data set into a program folder.
//   zmdata --table ZHENGMA_TXT --out PROGRAM_DIR
// ZHENGMA_TXT is Debian's Zhengma table as mb2txt prints it.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/scrambler.h"
#include "tools/zmdata/code_table_builder.h"
#include "tools/zmdata/debian_table.h"

namespace {

void WriteDataFile(zm::ScramblerState& state, const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  if (!zm::WriteScrambled(state, path, text)) throw zm::data::DataError("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::string tablePath;
  std::filesystem::path out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--table") {
      tablePath = argv[i + 1];
    } else if (flag == "--out") {
      out = argv[i + 1];
    }
  }
  if (tablePath.empty() || out.empty()) {
    std::fputs("usage: zmdata --table ZHENGMA_TXT --out PROGRAM_DIR\n", stderr);
    return 2;
  }
  try {
    const zm::data::DebianTable table = zm::data::ReadDebianTable(tablePath);
    zm::ScramblerState state;
    WriteDataFile(state, out / "data" / "zmmb.en", zm::data::BuildCodeTableText(table));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zmdata: %s\n", e.what());
    return 1;
  }
  return 0;
}
