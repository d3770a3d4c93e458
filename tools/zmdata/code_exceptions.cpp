#include "tools/zmdata/code_exceptions.h"

#include <set>

#include "common/cp936_text.h"
#include "tools/zmdata/debian_table.h"

namespace zm::data {

std::vector<CodeException> ReadCodeExceptions(
    const std::filesystem::path& file, const TableIndex& index,
    const std::map<std::string, Decomposition>& decompositions) {
  return CodeExceptionsFromLines(ReadSourceFile(file, 2, 2), index, decompositions);
}

std::vector<CodeException> CodeExceptionsFromLines(
    const std::vector<SourceLine>& lines, const TableIndex& index,
    const std::map<std::string, Decomposition>& decompositions) {
  std::vector<CodeException> exceptions;
  std::set<std::string> listed;
  for (const SourceLine& line : lines) {
    const std::string& character = line.fields[0];
    const std::string& note = line.fields[1];
    const std::u16string unit = Utf8Length(character) == 1
                                    ? Cp936ToUtf16(Utf8ToCp936Exact(character).value_or(""))
                                    : std::u16string();
    if (unit.size() != 1 || unit[0] < 0x4E00 || unit[0] > 0x9FA3) {
      throw DataError(
          line.Where("an exception is one character from U+4E00 to U+9FA3: " + character));
    }
    if (index.FullCodes(character).empty()) {
      throw DataError(line.Where("the table does not type " + character));
    }
    if (const auto split = decompositions.find(character); split != decompositions.end()) {
      throw DataError(line.Where(character + " has the split " + RootsText(split->second) + " (" +
                                 split->second.code + "), which explains its code"));
    }
    if (!listed.insert(character).second) {
      throw DataError(line.Where(character + " is listed twice"));
    }
    const std::optional<std::string> bytes = Utf8ToCp936Exact(note);
    if (!bytes || bytes->size() > kMaxNoteBytes) {
      throw DataError(line.Where("a note takes the place of the roots: at most " +
                                 std::to_string(kMaxNoteBytes) + " bytes of code page 936, not " +
                                 note));
    }
    exceptions.push_back({character, note});
  }
  return exceptions;
}

}  // namespace zm::data
