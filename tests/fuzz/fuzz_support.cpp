#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/scrambler.h"
#include "tests/support/test_support.h"

namespace zm::fuzz {

const std::filesystem::path& EmptyWorkFolder() {
  static const zm::test::TempDir folder;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
  return folder.path();
}

void PutFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) PropertyBroken("the input file can be written", __FILE__, __LINE__);
}

void PutScrambledFile(const std::filesystem::path& path, std::string_view plainText) {
  std::string bytes(plainText);
  ScramblerState state;
  ScrambleText(state, bytes);
  PutFile(path, bytes);
}

void PropertyBroken(const char* property, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
  std::fflush(stderr);
  std::abort();
}

}  // namespace zm::fuzz
