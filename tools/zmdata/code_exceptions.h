#pragma once
// data-src/exceptions.txt: the characters whose code no split explains (面 gjkd: 丆 is typed
// gdaa, yet gives only g here). They have no split and the unit help teaches their codes apart;
// data/zmcz.en gives each a line whose roots text is its note and whose base-root codes are
// empty, so that a lookup shows the code and the note where roots would stand, and every reader
// of the table knows the line names no roots.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/zmdata/decomposition.h"
#include "tools/zmdata/source_file.h"
#include "tools/zmdata/table_index.h"

namespace zm::data {

struct CodeException {
  std::string character;
  std::string note;  // shown in place of the roots
};

// A note takes the place of a roots text, which holds at most this many bytes of code page 936.
inline constexpr std::size_t kMaxNoteBytes = 35;

// Throws DataError naming the file and line of a malformed record, of a character the table does
// not type, of one that has a split (it is explained, not an exception) or that zmcz.en has no
// place for, and of a note that is no roots text (too long, or not all in code page 936).
std::vector<CodeException> ReadCodeExceptions(
    const std::filesystem::path& file, const TableIndex& index,
    const std::map<std::string, Decomposition>& decompositions);
std::vector<CodeException> CodeExceptionsFromLines(
    const std::vector<SourceLine>& lines, const TableIndex& index,
    const std::map<std::string, Decomposition>& decompositions);

}  // namespace zm::data
