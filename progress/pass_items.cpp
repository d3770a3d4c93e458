/*
 * Walks the candidates in their given order and keeps those with a part among the leading weak
 * roots, so the order of both inputs decides the result.
 */
#include "progress/pass_items.h"

#include <algorithm>
#include <set>

namespace zm::progress {

std::vector<std::string> CharactersOfWeakestRoots(const std::vector<RootConfidence>& weakest,
                                                  const std::vector<std::string>& candidates,
                                                  const CharacterRoots& roots) {
  std::set<std::string> trained;
  for (std::size_t i = 0; i < weakest.size() && i < kWeakRootsTrained; ++i)
    trained.insert(weakest[i].root);
  std::vector<std::string> characters;
  std::set<std::string> taken;
  for (const std::string& candidate : candidates) {
    if (characters.size() == kWeakTrainingSize) break;
    const std::vector<RootOfCharacter>& parts = roots.Of(candidate);
    const bool holds = std::any_of(parts.begin(), parts.end(), [&](const RootOfCharacter& r) {
      return trained.count(r.root) > 0;
    });
    // `holds` is tested first, so a candidate enters `taken` only when it is kept, and one listed
    // twice is added once.
    if (holds && taken.insert(candidate).second) characters.push_back(candidate);
  }
  return characters;
}

}  // namespace zm::progress
