#pragma once
// What the passes the progress page starts are made of.

#include <cstddef>
#include <string>
#include <vector>

#include "progress/character_roots.h"
#include "progress/root_confidence.h"

namespace zm::progress {

// 弱项训练: how many of the weakest roots it trains, and how many characters at most.
inline constexpr std::size_t kWeakRootsTrained = 3;
inline constexpr std::size_t kWeakTrainingSize = 30;

// The characters of `candidates` (UTF-8, the most frequent first) that hold one of the first
// kWeakRootsTrained roots of `weakest`, in the candidates' order, at most kWeakTrainingSize.
std::vector<std::string> CharactersOfWeakestRoots(const std::vector<RootConfidence>& weakest,
                                                  const std::vector<std::string>& candidates,
                                                  const CharacterRoots& roots);

}  // namespace zm::progress
