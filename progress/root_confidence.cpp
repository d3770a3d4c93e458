/*
 * Turns the recent answers stored for each item into a confidence and a trend for each root. A
 * first pass over the reviews table spreads each answer's score over the roots of the item's
 * characters and collects times per character. A second pass turns those tallies into results and
 * sorts them. The item's text is only borrowed from the current row, so whatever outlives a row is
 * copied into strings.
 */
#include "progress/root_confidence.h"

#include <algorithm>
#include <map>
#include <set>

#include "progress/utf8_characters.h"

namespace zm::progress {
namespace {

// A running mean that gives 0 when nothing was added, so callers for whom 0 would mislead check
// `count` first.
struct Mean {
  double sum = 0;
  std::int64_t count = 0;
  void Add(double value) {
    sum += value;
    ++count;
  }
  double Value() const { return count > 0 ? sum / static_cast<double>(count) : 0; }
};

struct RootTally {
  std::string code;
  Mean all;
  Mean older;
  Mean newer;
  std::set<std::string> characters;
};

}  // namespace

// With the default times, a clean answer of 3800 ms for 2 characters is 1900 ms each and scores
// (3000 - 1900) / 2200 = 0.5. The two lower bounds of 1 keep the divisions defined for an item
// without characters and for a slow time not above the target.
double AnswerScore(RecentAnswer answer, std::size_t characters, ConfidenceTimes times) {
  if (!answer.clean) return 0;
  const double perCharacter =
      static_cast<double>(answer.ms) / static_cast<double>(std::max<std::size_t>(characters, 1));
  const double span = static_cast<double>(std::max<std::int64_t>(times.slowMs - times.targetMs, 1));
  return std::clamp((static_cast<double>(times.slowMs) - perCharacter) / span, 0.0, 1.0);
}

std::vector<RootConfidence> WeakRoots(Database& db, const CharacterRoots& roots,
                                      ConfidenceTimes times) {
  std::map<std::string, RootTally> tallies;
  std::map<std::string, Mean> characterTimes;
  Statement items = db.Prepare("SELECT item, recent FROM reviews");
  while (items.Step()) {
    const std::string_view item = items.Text(0);
    // These views point into the row's text and end with the next Step.
    const std::vector<std::string_view> characters = Utf8Characters(item);
    const std::vector<RecentAnswer> answers = ParseRecentAnswers(items.Text(1));
    // Each root counts once for an answer, however many of the item's characters hold it.
    std::map<std::string, std::string> itemRoots;
    // Unlike `itemRoots`, this keeps each pairing of root and character, so a root shared by two
    // characters lists both.
    std::vector<std::pair<std::string, std::string>> rootCharacters;
    for (const std::string_view character : characters) {
      for (const RootOfCharacter& root : roots.Of(character)) {
        itemRoots.emplace(root.root, root.code);
        rootCharacters.emplace_back(root.root, character);
      }
    }
    if (itemRoots.empty()) continue;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const double score = AnswerScore(answers[i], characters.size(), times);
      // Of five answers, the first two are older and the last three newer. The split is made
      // within each item because answers of different items carry no common order here.
      const bool newer = i >= answers.size() / 2;
      for (const auto& [root, code] : itemRoots) {
        RootTally& tally = tallies[root];
        tally.code = code;
        tally.all.Add(score);
        if (answers.size() >= 2) (newer ? tally.newer : tally.older).Add(score);
      }
      // Only clean answers give times, while wrong or hinted ones have already lowered the score.
      // A word's time is shared evenly: 2400 ms for two characters adds 1200 to each.
      if (!answers[i].clean) continue;
      for (const std::string_view character : characters) {
        characterTimes[std::string(character)].Add(static_cast<double>(answers[i].ms) /
                                                   static_cast<double>(characters.size()));
      }
    }
    for (const auto& [root, character] : rootCharacters) tallies[root].characters.insert(character);
  }

  std::vector<RootConfidence> weakest;
  for (auto& [root, tally] : tallies) {
    RootConfidence confidence{root, tally.code, tally.all.Value(), 0, tally.all.count, {}};
    // The trend stays 0 unless some item holding the root has at least two answers.
    if (tally.older.count > 0 && tally.newer.count > 0)
      confidence.trend = tally.newer.Value() - tally.older.Value();
    for (const std::string& character : tally.characters) {
      const auto time = characterTimes.find(character);
      // A character without a clean answer has no time and is left out of the list, though its
      // answers still count for the root. Adding 0.5 before the cut rounds to the nearest
      // millisecond.
      if (time != characterTimes.end())
        confidence.characters.push_back(
            {character, static_cast<std::int64_t>(time->second.Value() + 0.5)});
    }
    std::stable_sort(
        confidence.characters.begin(), confidence.characters.end(),
        [](const CharacterTime& a, const CharacterTime& b) { return a.meanMs > b.meanMs; });
    weakest.push_back(std::move(confidence));
  }
  // The map yields roots in text order and the sort is stable, which settles the remaining ties.
  std::stable_sort(weakest.begin(), weakest.end(),
                   [](const RootConfidence& a, const RootConfidence& b) {
                     if (a.confidence != b.confidence) return a.confidence < b.confidence;
                     return a.answers > b.answers;
                   });
  return weakest;
}

}  // namespace zm::progress
