#pragma once
// Where a text to type comes from, and the bounds on what is taken: a file or the clipboard
// gives its text whole, up to kMaxTextChars characters; a built-in text is a group of the most
// frequent characters or a piece of prose or poetry from Debian's fortunes-zh.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zm::typing {

// A text is taken up to this many characters (a 10 MB file is not typed in one sitting); the
// rest is left, and the learner told.
inline constexpr std::size_t kMaxTextChars = 200000;
// Files beyond this are not read at all.
inline constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

struct LoadedText {
  std::string name;     // UTF-8
  std::string bytes;    // code page 936 (GB18030), before whitespace and uncoded characters go
  std::string problem;  // UTF-8; set when nothing could be taken
};

// A UTF-8 or GB18030 file.
LoadedText LoadTextFile(const std::filesystem::path& path);

// The frequency groups over data/zmzp.en (the units' ranking): 前500, 中500, 后500.
struct FrequencyGroups {
  std::vector<std::string> characters;  // code page 936, most frequent first
  bool Load(const std::filesystem::path& dataFolder);
  LoadedText Group(int index) const;  // 0, 1, 2
};

// The prose and poems of fortunes-zh: each fortune one text, its colour escapes removed.
struct FortuneTexts {
  static constexpr const char* kFolder = "/usr/share/games/fortunes";
  struct Book {
    const char* file;
    const char* name;  // UTF-8
  };
  static const std::vector<Book>& Books();
  // The fortunes of one book, none when the package is not installed.
  static std::vector<std::string> Read(const std::filesystem::path& file);
  // Fortune `index` of the book (wrapping), or a random one when index < 0.
  static LoadedText Pick(const std::filesystem::path& folder, std::size_t book, long index,
                         std::mt19937& random);
};

}  // namespace zm::typing
