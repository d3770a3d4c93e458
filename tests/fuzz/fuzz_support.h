#pragma once
// What the fuzz targets share. Each target is one LLVMFuzzerTestOneInput: built with clang's
// libFuzzer it is a fuzzer, in any other build it is linked with the corpus runner and replays
// its seed corpus as a test. A target writes only inside the process's own temporary folder and
// reads neither the machine's clock nor its random source, so an input that fails once fails
// every time.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace zm::fuzz {

inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The process's temporary folder, emptied, so that no input meets a file an earlier one left.
// The folder is removed when the process ends.
const std::filesystem::path& EmptyWorkFolder();

// Writes the bytes as they are, NULs included, making the parent folders. Plain writes: the
// flushes of an atomic save would cost more than the rest of a run.
void PutFile(const std::filesystem::path& path, std::string_view bytes);
// Writes a data file's plain text in its scrambled form, NULs included.
void PutScrambledFile(const std::filesystem::path& path, std::string_view plainText);

// A property that must hold for every input does not: the report names it, and the abort is a
// crash to libFuzzer and a failure to ctest.
[[noreturn]] void PropertyBroken(const char* property, const char* file, int line);

}  // namespace zm::fuzz

#define ZM_FUZZ_EXPECT(condition) \
  ((condition) ? static_cast<void>(0) : ::zm::fuzz::PropertyBroken(#condition, __FILE__, __LINE__))
