#pragma once
// The Zhengma roots (字根) as data-src/roots.txt lists them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/source_file.h"

namespace zm::data {

struct Root {
  std::string glyph;                 // UTF-8, one character
  std::string code;                  // one or two lower-case letters, three for a few
  std::string rootClass;             // one of RootClasses()
  std::vector<std::string> similar;  // variant forms typed with the same code
  std::string name;                  // the form's everyday name (偏旁名称), may be empty
};

// 笔画, 第一主根, 第二主根, 副根, in the order the library panel teaches them.
const std::vector<std::string>& RootClasses();

class RootsTable {
 public:
  // Throws DataError naming the file and line of a malformed record.
  static RootsTable Read(const std::filesystem::path& file);
  static RootsTable FromLines(const std::vector<SourceLine>& lines);

  const std::vector<Root>& roots() const { return roots_; }
  // The root written with this glyph (its own or a similar form), or nullptr.
  const Root* Find(const std::string& glyph) const;

 private:
  std::vector<Root> roots_;
  std::map<std::string, std::size_t> byGlyph_;
};

}  // namespace zm::data
