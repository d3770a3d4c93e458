/*
 * Brings texts from a file, the ranked character list and the fortune books into one shape, a
 * LoadedText that carries either bytes or a problem worded for the learner. A file passes a size
 * check, a read and the decoding, any of which can end the load with a problem. FrequencyGroups
 * needs Load before Group; FortuneTexts keeps no fortunes between calls and reads the book's file
 * anew for each Pick.
 */
#include "typing/core/text_source.h"

#include <system_error>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "common/text_lines.h"
#include "typing/core/text_decoding.h"

namespace zm::typing {
namespace {

constexpr std::size_t kGroupSize = 500;

// Drops the terminal colour escapes (ESC [ ... m) that fortunes-zh puts around titles.
std::string WithoutEscapes(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\x1B' && i + 1 < s.size() && s[i + 1] == '[') {
      const std::size_t m = s.find('m', i);
      if (m != std::string_view::npos) {
        // The loop's own ++i then steps past the m, so ESC [ 1 m A B leaves AB. Without an m the
        // escape character stays in the text.
        i = m;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

}  // namespace

LoadedText LoadTextFile(const std::filesystem::path& path) {
  LoadedText loaded;
  loaded.name = path.filename().string();
  std::error_code ec;
  // The size is asked for before reading, so that a huge file never enters memory. The error_code
  // form reports a missing file here instead of throwing.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    loaded.problem = "无法读取文件 " + path.string();
    return loaded;
  }
  if (size > kMaxFileBytes) {
    loaded.problem = "文件太大（" + std::to_string(size >> 20) + " MB），最多读取 " +
                     std::to_string(kMaxFileBytes >> 20) + " MB 的文件：" + path.string();
    return loaded;
  }
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    loaded.problem = "无法读取文件 " + path.string();
    return loaded;
  }
  std::optional<std::string> text = DecodeTextFile(*bytes);
  if (!text) {
    loaded.problem = "文件既不是 UTF-8 也不是 GB18030 文本，无法载入：" + path.string();
    return loaded;
  }
  loaded.bytes = std::move(*text);
  return loaded;
}

bool FrequencyGroups::Load(const std::filesystem::path& dataFolder) {
  ScramblerState state;
  const std::optional<std::string> text = ReadScrambled(state, dataFolder / "data" / "zmzp.en");
  // Cleared before the test, so a failed read leaves an empty list and Group reports the problem.
  characters.clear();
  if (!text) return false;
  ForEachLine(*text, [&](std::string_view line) {
    if (!line.empty()) characters.emplace_back(line);
  });
  return true;
}

LoadedText FrequencyGroups::Group(int index) const {
  static const char* const kNames[] = {"前500", "中500", "后500"};
  LoadedText loaded;
  // index must be 0, 1 or 2. Index 1 covers entries 500 to 999; with a list of 700 it gives the
  // 200 that exist.
  loaded.name = kNames[index];
  const std::size_t begin = static_cast<std::size_t>(index) * kGroupSize;
  for (std::size_t i = begin; i < begin + kGroupSize && i < characters.size(); ++i) {
    loaded.bytes += characters[i];
  }
  if (loaded.bytes.empty()) loaded.problem = "缺少字频表 data/zmzp.en，无法给出" + loaded.name;
  return loaded;
}

const std::vector<FortuneTexts::Book>& FortuneTexts::Books() {
  static const std::vector<Book> kBooks = {
      {"tang300", "唐诗三百首"}, {"song100", "宋词一百首"}, {"chinese", "现代短文"}};
  return kBooks;
}

std::vector<std::string> FortuneTexts::Read(const std::filesystem::path& file) {
  std::vector<std::string> fortunes;
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return fortunes;
  std::string piece;
  ForEachLine(*text, [&](std::string_view line) {
    if (line == "%") {
      if (!piece.empty()) fortunes.push_back(std::move(piece));
      // A moved-from string has no promised content, so it is emptied before the next fortune.
      piece.clear();
      return;
    }
    piece += WithoutEscapes(line);
    piece += '\n';
  });
  if (!piece.empty()) fortunes.push_back(std::move(piece));
  return fortunes;
}

LoadedText FortuneTexts::Pick(const std::filesystem::path& folder, std::size_t book, long index,
                              std::mt19937& random) {
  LoadedText loaded;
  const Book& b = Books().at(book);
  const std::vector<std::string> fortunes = Read(folder / b.file);
  if (fortunes.empty()) {
    loaded.problem = std::string("找不到 ") + (folder / b.file).string() +
                     "（Debian 软件包 fortunes-zh），无法给出" + b.name;
    return loaded;
  }
  // The emptiness test above is needed by both ways: size - 1 would wrap round and the modulo
  // would divide by zero. Index 7 of 5 fortunes gives 2, named as number 3.
  const std::size_t at =
      index < 0 ? std::uniform_int_distribution<std::size_t>(0, fortunes.size() - 1)(random)
                : static_cast<std::size_t>(index) % fortunes.size();
  loaded.name = std::string(b.name) + " " + std::to_string(at + 1);
  loaded.bytes = TypingBytesFromUtf8(fortunes[at]);
  return loaded;
}

}  // namespace zm::typing
