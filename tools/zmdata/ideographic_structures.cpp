/*
 * Loads how characters are composed into a map from a character to its description operator and
 * parts. The data comes either from CHISE's database through libchise or from tab-separated lines;
 * both routes pass each value through Add to one parser. Values the parser cannot read are dropped
 * without an error, so Find returning null can mean an unreadable value as well as an absent
 * character.
 */
#include "tools/zmdata/ideographic_structures.h"

#include <chise.h>

#include "common/text_lines.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/source_file.h"

namespace zm::data {
namespace {

// CHISE writes characters Unicode lacks in the old 5- and 6-byte forms of UTF-8.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xfc) return 6;
  if (lead >= 0xf8) return 5;
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  return 2;
}

// Length alone decides: the 5- and 6-byte forms are the ones that stand for characters outside
// Unicode.
bool IsUnicodeCharacter(std::string_view utf8) { return !utf8.empty() && utf8.size() <= 4; }

// libchise's walk over a feature takes a plain function: the walk's target sits here meanwhile.
thread_local IdeographicStructures* gReading = nullptr;

}  // namespace

// For "(?⿰ ?亻 ?出)" the operator is the three bytes at offset 2, and the loop then takes 亻 and 出,
// stopping before the closing bracket. Anything unexpected gives nothing at all instead of a
// partial structure.
std::optional<IdeographicStructure> ParseIdeographicStructure(std::string_view value) {
  if (value.size() < 3 || value.substr(0, 2) != "(?" || value.back() != ')') return std::nullopt;
  std::size_t at = 2;
  const std::size_t opLength = SequenceLength(static_cast<unsigned char>(value[at]));
  IdeographicStructure s;
  s.op = std::string(value.substr(at, opLength));
  // U+2FF0..U+2FFB are E2 BF B0..E2 BF BB.
  if (s.op.size() != 3 || s.op.compare(0, 2, "\xe2\xbf") != 0) return std::nullopt;
  at += opLength;
  const std::size_t end = value.size() - 1;
  while (at < end) {
    if (value[at] == ' ') {
      ++at;
    } else if (value[at] == '?' && at + 1 < end) {
      const std::size_t n = SequenceLength(static_cast<unsigned char>(value[at + 1]));
      const std::string_view part = value.substr(at + 1, n);
      // An unknown part is kept as an empty string, so the positions of the other parts still
      // match the operator.
      s.parts.push_back(IsUnicodeCharacter(part) ? std::string(part) : std::string());
      at += 1 + n;
    } else if (value[at] == '(') {
      // A part described by a structure of its own: unknown as a character.
      int depth = 0;
      // Brackets inside a quoted string do not count towards the nesting.
      bool quoted = false;
      for (; at < end; ++at) {
        const char c = value[at];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) break;
      }
      // The scan stops before the outer closing bracket, so a nested list that never closes leaves
      // the depth above 0. Otherwise the position is on the list's own closing bracket and is
      // moved past it.
      if (depth != 0) return std::nullopt;
      ++at;
      s.parts.emplace_back();
    } else {
      return std::nullopt;
    }
  }
  // Unknown parts count here too, so a structure with one known and one unknown part is kept.
  if (s.parts.size() < 2) return std::nullopt;
  return s;
}

void IdeographicStructures::Add(const std::string& character, std::string_view value) {
  // A later readable value for the same character replaces the earlier one; an unreadable one
  // leaves it as it was.
  if (std::optional<IdeographicStructure> s = ParseIdeographicStructure(value)) {
    structures_[character] = std::move(*s);
  }
}

IdeographicStructures IdeographicStructures::FromText(std::string_view lines) {
  IdeographicStructures out;
  ForEachLine(lines, [&](std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string_view::npos)
      out.Add(std::string(line.substr(0, tab)), line.substr(tab + 1));
  });
  return out;
}

IdeographicStructures IdeographicStructures::Read(const std::filesystem::path& location) {
  const std::string where = location.string() + "/";
  // Builds the error without throwing it, so that a caller can close the store first.
  const auto fail = [&] {
    return DataError("cannot read CHISE's ideographic structures under " + where +
                     " (package chise-db, read through libchise)");
  };
  CHISE_DS* ds = CHISE_DS_open(CHISE_DS_Berkeley_DB,
                               reinterpret_cast<const unsigned char*>(where.c_str()), 0, 0755);
  if (!ds) throw fail();
  CHISE_Feature feature =
      chise_ds_get_feature(ds, reinterpret_cast<const unsigned char*>("ideographic-structure"));
  if (!feature || chise_feature_setup_db(feature, 0) != 0) {
    CHISE_DS_close(ds);
    throw fail();
  }
  IdeographicStructures out;
  // The callback below can capture nothing, because libchise takes a plain function pointer. The
  // target must therefore be set before the walk and cleared after it; being thread_local, it is
  // not shared between threads that read at the same time.
  gReading = &out;
  chise_feature_foreach_char_with_value(
      feature, [](CHISE_Char_ID id, CHISE_Feature, CHISE_Value* value) {
        // Other ids stand for characters Unicode lacks.
        if (id >= 0 && id < 0x110000) {
          gReading->Add(Utf8FromCodePoint(static_cast<char32_t>(id)),
                        std::string_view(chise_value_data(value), chise_value_size(value)));
        }
        return 0;
      });
  gReading = nullptr;
  chise_feature_sync(
      feature);  // closes the feature's database, which closing the store leaves open
  CHISE_DS_close(ds);
  // A database that opens but yields no readable structure is treated as a failed read, so callers
  // never receive an empty set from here.
  if (out.structures_.empty()) throw fail();
  return out;
}

// The pointer refers to the entry inside the map, so it must not be used after this object is
// gone.
const IdeographicStructure* IdeographicStructures::Find(const std::string& utf8Char) const {
  const auto it = structures_.find(utf8Char);
  return it == structures_.end() ? nullptr : &it->second;
}

}  // namespace zm::data
