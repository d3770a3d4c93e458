#include "lookup/core/dictionary.h"

#include "common/scrambler.h"

namespace zm {

std::unique_ptr<Dictionary> LoadDictionary(const std::filesystem::path& programFolder) {
  auto dictionary = std::make_unique<Dictionary>();
  // Every read re-seeds the state, so this one serves both files.
  ScramblerState state;
  dictionary->codes.LoadCodeTable(state, programFolder);
  dictionary->decomps.LoadDecompTable(state, programFolder);
  return dictionary;
}

}  // namespace zm
