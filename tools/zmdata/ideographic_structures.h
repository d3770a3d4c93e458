#pragma once
// How characters are built from components, as CHISE's character database (Debian package
// chise-db, read through libchise) describes them: an ideographic description character and its
// parts, 喜 = ⿱ 壴 口, 偶 = ⿰ 亻 禺. A part CHISE knows only by a structure of its own or by a
// character Unicode lacks has no text (it is unknown). Used as a witness independent of Debian's
// table and of Unihan for which characters share a component.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm::data {

struct IdeographicStructure {
  std::string op;                  // ⿰ ⿱ ⿲ … ⿻
  std::vector<std::string> parts;  // in the description's order; "" for an unknown part
};

class IdeographicStructures {
 public:
  // location: a folder holding CHISE's database as libchise expects it (character/feature/…).
  // Throws DataError naming chise-db when the database cannot be read.
  static IdeographicStructures Read(const std::filesystem::path& location);
  // Lines of a character (UTF-8), TAB, CHISE's value of its ideographic-structure feature.
  static IdeographicStructures FromText(std::string_view lines);

  const IdeographicStructure* Find(const std::string& utf8Char) const;
  std::size_t size() const { return structures_.size(); }

 private:
  void Add(const std::string& character, std::string_view value);

  std::map<std::string, IdeographicStructure> structures_;
};

// CHISE's value, "(?⿰ ?亻 ?出)": the description character, then each part written "?X" or as a
// nested list. Nothing for a value of another form.
std::optional<IdeographicStructure> ParseIdeographicStructure(std::string_view value);

}  // namespace zm::data
