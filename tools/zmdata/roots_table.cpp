/*
 * Turns the lines of the roots file into checked Root records and indexes them by glyph. FromLines
 * refuses the whole table at the first bad line, so code that uses a loaded table can rely on
 * valid codes, known classes and unique glyphs.
 */
#include "tools/zmdata/roots_table.h"

#include <algorithm>

#include "tools/zmdata/debian_table.h"

namespace zm::data {
namespace {

bool IsRootCode(const std::string& code) {
  if (code.empty() || code.size() > 3) return false;
  return std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

const std::vector<std::string>& RootClasses() {
  static const std::vector<std::string> classes{"笔画", "第一主根", "第二主根", "副根"};
  return classes;
}

RootsTable RootsTable::Read(const std::filesystem::path& file) {
  return FromLines(ReadSourceFile(file, 3, 5));
}

RootsTable RootsTable::FromLines(const std::vector<SourceLine>& lines) {
  RootsTable table;
  for (const SourceLine& line : lines) {
    Root root{line.fields[0], line.fields[1], line.fields[2], {}, {}};
    // An empty fourth field gives no similar forms, so a line can still carry a name in the fifth.
    if (line.fields.size() > 3) root.similar = Utf8Chars(line.fields[3]);
    if (line.fields.size() > 4) root.name = line.fields[4];
    if (Utf8Length(root.glyph) != 1)
      throw DataError(line.Where("a root is one character: " + root.glyph));
    if (!IsRootCode(root.code)) {
      throw DataError(line.Where("a root code is one to three lower-case letters: " + root.code));
    }
    const auto& classes = RootClasses();
    if (std::find(classes.begin(), classes.end(), root.rootClass) == classes.end()) {
      throw DataError(line.Where("unknown root class " + root.rootClass));
    }
    std::vector<std::string> glyphs = root.similar;
    glyphs.push_back(root.glyph);
    for (const std::string& g : glyphs) {
      // The index is the place this root takes at push_back below, so it must be stored before
      // that. A glyph repeated within one line is caught here too.
      if (!table.byGlyph_.emplace(g, table.roots_.size()).second) {
        throw DataError(line.Where("the root " + g + " is listed twice"));
      }
    }
    table.roots_.push_back(std::move(root));
  }
  return table;
}

// The index holds positions because roots_ may move its elements as it grows; the pointer returned
// is valid while the table lives unchanged.
const Root* RootsTable::Find(const std::string& glyph) const {
  const auto it = byGlyph_.find(glyph);
  return it == byGlyph_.end() ? nullptr : &roots_[it->second];
}

}  // namespace zm::data
