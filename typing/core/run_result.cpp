/*
 * Formats a run's figures as one line and picks the characters worth practising again.
 * SlowAndWrong gathers the run's records per distinct character, ranks them by time, adds the
 * mistyped ones and looks up codes and roots. RetrainText then turns those reports into a new text
 * to type.
 */
#include "typing/core/run_result.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unordered_map>

#include "typing/core/key_characters.h"

namespace zm::typing {
namespace {
constexpr int kRetrainRounds = 3;
}

// Minutes are not folded into hours: 83456 ms gives 1:23.456 and 3600000 ms gives 60:00.000.
std::string DurationText(std::int64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", static_cast<long long>(ms / 60000),
                static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
  return text;
}

std::string ResultLine(const std::string& name, const TypingFigures& f) {
  char figures[256];
  std::snprintf(figures, sizeof figures,
                " 速度%.2f 击键%.2f 码长%.2f 理论码长%.2f 回改%llu 键准%.2f%% 错字%llu 用时",
                f.speed, f.keysPerSecond, f.codeLength, f.idealCodeLength,
                static_cast<unsigned long long>(f.retyped), f.keyAccuracy * 100,
                static_cast<unsigned long long>(f.wrong));
  return name + figures + DurationText(f.ms) + " 郑码 青禾学苑";
}

// The map and the lists hold views into the run's text, so the text must stay unchanged during the
// call; the reports returned own their strings.
std::vector<CharReport> SlowAndWrong(const TypingRun& run, const CandidateTable& table,
                                     const DecompTable* decomps, std::size_t slowest) {
  const PracticeText& text = run.Text();
  std::unordered_map<std::string_view, CharReport> byChar;
  // Keeps the order of first appearance, which the hash map loses and which later settles ties and
  // the order of the wrong characters.
  std::vector<std::string_view> order;
  for (std::size_t i = 0; i < run.Marks().Typed(); ++i) {
    const std::string_view c = text.Char(i);
    auto [it, inserted] = byChar.try_emplace(c);
    if (inserted) order.push_back(c);
    CharReport& r = it->second;
    r.ms = std::max(r.ms, run.Records()[i].ms);
    // A mistake counts even if it was corrected later or if other occurrences of the character
    // were right.
    r.wrong = r.wrong || run.Records()[i].everWrong || run.Marks().MarkAt(i) == Mark::Wrong;
  }
  // A one-key character is never slow for want of its code; typed wrong, it is listed.
  std::vector<std::string_view> slow;
  std::copy_if(order.begin(), order.end(), std::back_inserter(slow),
               [](std::string_view c) { return KeyOfCharacter(c) == 0; });
  // Stable, so characters with equal times stay in text order.
  std::stable_sort(slow.begin(), slow.end(), [&](std::string_view a, std::string_view b) {
    return byChar[a].ms > byChar[b].ms;
  });
  if (slow.size() > slowest) slow.resize(slowest);
  std::vector<std::string_view> chosen = slow;
  // Walks the full order rather than the slow list, so mistyped one-key characters and those cut
  // off by the limit get in.
  for (const std::string_view c : order) {
    if (byChar[c].wrong && std::find(chosen.begin(), chosen.end(), c) == chosen.end())
      chosen.push_back(c);
  }
  std::vector<CharReport> reports;
  for (const std::string_view c : chosen) {
    CharReport r = byChar[c];
    r.character = std::string(c);
    // A table code takes precedence; the bare key is shown only for a character the table lacks.
    if (const char key = KeyOfCharacter(c); key != 0 && table.CheapestCode(c) == nullptr) {
      r.code = std::string(1, key);
    } else if (const ItemCode* way = table.CheapestCode(c)) {
      r.code = CodeWithSelection(way->code, way->selection);
    }
    if (decomps != nullptr) {
      if (const DecompEntry* e = decomps->DecompOf(c)) r.roots = std::string(e->roots);
    }
    reports.push_back(std::move(r));
  }
  return reports;
}

std::string RetrainText(const std::vector<CharReport>& reports) {
  std::string text;
  // Repeats the whole list rather than each character, so reports A and B give ABABAB.
  for (int round = 0; round < kRetrainRounds; ++round) {
    for (const CharReport& r : reports) text += r.character;
  }
  return text;
}

}  // namespace zm::typing
