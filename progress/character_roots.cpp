#include "progress/character_roots.h"

#include "common/cp936_text.h"
#include "progress/utf8_characters.h"

namespace zm::progress {
namespace {

// The line's roots paired with its codes, one code (separated by spaces) for each root.
std::vector<RootOfCharacter> RootsOfEntry(const DecompEntry& entry) {
  std::vector<RootOfCharacter> roots;
  const std::string text = Cp936ToUtf8(entry.roots);
  const std::vector<std::string_view> glyphs = Utf8Characters(text);
  const std::string codes(entry.baseCodes);
  std::size_t pos = 0;
  for (const std::string_view glyph : glyphs) {
    const std::size_t end = std::min(codes.find(' ', pos), codes.size());
    roots.push_back({std::string(glyph), pos < codes.size() ? codes.substr(pos, end - pos) : ""});
    pos = end + 1;
  }
  return roots;
}

}  // namespace

CharacterRoots::CharacterRoots(const DecompTable& table) : table_(table) {
  // The table is read by character; its roots are gathered once from every line.
  for (char32_t cp = DecompTable::kBaseCodePoint;
       cp < DecompTable::kBaseCodePoint + DecompTable::kSlots; ++cp) {
    const std::string utf8 = {static_cast<char>(0xE0 | (cp >> 12)),
                              static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (cp & 0x3F))};
    const DecompEntry* entry = table_.DecompOf(Utf8ToCp936(utf8));
    if (!entry || entry->IsNote()) continue;
    for (RootOfCharacter& root : RootsOfEntry(*entry))
      rootCodes_.try_emplace(std::move(root.root), std::move(root.code));
  }
}

const std::vector<RootOfCharacter>& CharacterRoots::Of(std::string_view character) const {
  const auto known = known_.find(std::string(character));
  if (known != known_.end()) return known->second;
  std::vector<RootOfCharacter> roots;
  const DecompEntry* entry = table_.DecompOf(Utf8ToCp936(character));
  if (entry && !entry->IsNote() && Utf8Characters(character).size() == 1) {
    roots = RootsOfEntry(*entry);
  } else if (const auto root = rootCodes_.find(std::string(character)); root != rootCodes_.end()) {
    roots.push_back({root->first, root->second});
  }
  return known_.emplace(std::string(character), std::move(roots)).first->second;
}

}  // namespace zm::progress
