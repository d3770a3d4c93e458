#pragma once
// The hand-written sources in data-src/ are UTF-8 text files of TAB-separated fields, one
// record a line; lines that are empty or start with "#" are notes for the reader.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zm::data {

struct SourceLine {
  std::filesystem::path file;
  std::size_t number = 0;  // 1-based
  std::vector<std::string> fields;

  // A DataError message that names the file and line, for the caller to throw.
  std::string Where(const std::string& problem) const;
};

// Reads a source file; every record must have between minFields and maxFields fields, none of
// the first minFields empty. Throws DataError naming the file (and line) otherwise.
std::vector<SourceLine> ReadSourceFile(const std::filesystem::path& file, std::size_t minFields,
                                       std::size_t maxFields);

// The whole file as UTF-8 text with its line breaks made LF; throws DataError when unreadable.
std::string ReadSourceText(const std::filesystem::path& file);

// Number of Unicode characters of a UTF-8 text (bytes that do not start a sequence are skipped).
std::size_t Utf8Length(const std::string& utf8);
// The UTF-8 text split into its characters.
std::vector<std::string> Utf8Chars(const std::string& utf8);
// The code point in UTF-8.
std::string Utf8FromCodePoint(char32_t cp);

}  // namespace zm::data
