/*
 * Cross-checks the hand-written roots against the codes in Debian's table. The build stops with
 * the first entry returned, so an empty result is what lets it go on.
 */
#include "tools/zmdata/roots_check.h"

#include <algorithm>

#include "tools/zmdata/zhengma_rule.h"

namespace zm::data {

std::vector<std::string> RootsDisagreeingWithTable(const RootsTable& roots,
                                                   const TableIndex& index) {
  std::vector<std::string> disagreeing;
  for (const Root& root : roots.roots()) {
    std::vector<std::string> glyphs = root.similar;
    // The own form goes first, so its disagreement is reported before those of similar forms.
    glyphs.insert(glyphs.begin(), root.glyph);
    for (const std::string& glyph : glyphs) {
      const std::vector<std::string>& codes = index.CodesOf(glyph);
      if (codes.empty()) continue;
      // One fitting code is enough, since a character may have several.
      if (std::none_of(codes.begin(), codes.end(),
                       [&](const std::string& c) { return IsSingleRootCode(root.code, c); })) {
        std::string listed;
        for (const std::string& c : codes) listed += (listed.empty() ? "" : " ") + c;
        disagreeing.push_back(glyph + " " + root.code + " (table: " + listed + ")");
      }
    }
  }
  return disagreeing;
}

}  // namespace zm::data
