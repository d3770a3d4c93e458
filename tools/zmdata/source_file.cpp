/*
 * Reads line-based source files into records of TAB-separated fields and offers helpers for taking
 * apart and building UTF-8 text. ReadSourceFile gets its text through ReadSourceText, and each
 * record keeps its file and line number, so that Where can put the place in front of an error
 * message.
 */
#include "tools/zmdata/source_file.h"

#include "common/atomic_file.h"
#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"

namespace zm::data {

// Gives messages of the form "roots.txt:12: field 2 is empty".
std::string SourceLine::Where(const std::string& problem) const {
  return file.string() + ":" + std::to_string(number) + ": " + problem;
}

// Every line comes back ending in '\n', the last one too, even if the file does not end with a
// line break.
std::string ReadSourceText(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) throw DataError("cannot read " + file.string());
  std::string out;
  ForEachLine(*text, [&](std::string_view line) {
    out += line;
    out += '\n';
  });
  return out;
}

std::vector<SourceLine> ReadSourceFile(const std::filesystem::path& file, std::size_t minFields,
                                       std::size_t maxFields) {
  const std::string text = ReadSourceText(file);
  std::vector<SourceLine> lines;
  std::size_t number = 0;
  ForEachLine(text, [&](std::string_view line) {
    // Counted before comments and blank lines are skipped, so that the numbers in error messages
    // match the file.
    ++number;
    if (line.empty() || line.front() == '#') return;
    SourceLine record{file, number, {}};
    std::size_t start = 0;
    while (true) {
      const std::size_t tab = line.find('\t', start);
      // At the last field `tab` is npos and the length far too large, which substr cuts to the
      // rest of the line. A trailing TAB yields one more, empty field: "a", TAB gives "a" and "".
      record.fields.emplace_back(line.substr(start, tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    if (record.fields.size() < minFields || record.fields.size() > maxFields) {
      throw DataError(record.Where("expected " + std::to_string(minFields) + " to " +
                                   std::to_string(maxFields) + " TAB-separated fields, found " +
                                   std::to_string(record.fields.size())));
    }
    // Only the required fields must have content; the optional ones after them may be empty. The
    // size check above keeps the index in range.
    for (std::size_t i = 0; i < minFields; ++i) {
      if (record.fields[i].empty()) {
        throw DataError(record.Where("field " + std::to_string(i + 1) + " is empty"));
      }
    }
    lines.push_back(std::move(record));
  });
  return lines;
}

std::vector<std::string> Utf8Chars(const std::string& utf8) {
  std::vector<std::string> chars;
  for (const char c : utf8) {
    // Bytes of the form 10xxxxxx continue a character and any other byte starts one. Continuation
    // bytes before the first character are dropped.
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continuation && !chars.empty()) {
      chars.back() += c;
    } else if (!continuation) {
      chars.emplace_back(1, c);
    }
  }
  return chars;
}

std::size_t Utf8Length(const std::string& utf8) { return Utf8Chars(utf8).size(); }

// The size of `cp` alone picks one to four bytes, so the caller must pass a valid code point. 水,
// 0x6C34, takes the three-byte branch: 0xE0 | 6 = E6, 0x80 | 0x30 = B0, 0x80 | 0x34 = B4.
std::string Utf8FromCodePoint(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

}  // namespace zm::data
