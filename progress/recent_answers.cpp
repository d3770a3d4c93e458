/*
 * Reads and rewrites the space-separated text of an item's latest answers. Adding an answer parses
 * the whole text, appends and joins the tail again, so a word that does not parse is gone from the
 * next text written.
 */
#include "progress/recent_answers.h"

#include <charconv>

namespace zm::progress {

std::vector<RecentAnswer> ParseRecentAnswers(std::string_view text) {
  std::vector<RecentAnswer> answers;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(pos, end - pos);
    pos = end + 1;
    RecentAnswer answer;
    if (!word.empty() && word.front() == 'x') {
      answer.clean = false;
      word.remove_prefix(1);
    }
    const auto [next, error] = std::from_chars(word.data(), word.data() + word.size(), answer.ms);
    // The whole word must be a number: "95a" stops early and is dropped, and so is a lone "x",
    // empty once its mark is removed.
    if (error == std::errc() && next == word.data() + word.size() && !word.empty())
      answers.push_back(answer);
  }
  return answers;
}

std::string WithRecentAnswer(std::string_view text, RecentAnswer answer) {
  std::vector<RecentAnswer> answers = ParseRecentAnswers(text);
  answers.push_back(answer);
  // With ten answers stored and one added, `first` is 1 and the oldest falls out.
  const std::size_t first = answers.size() > kRecentAnswers ? answers.size() - kRecentAnswers : 0;
  std::string joined;
  for (std::size_t i = first; i < answers.size(); ++i) {
    if (!joined.empty()) joined += ' ';
    if (!answers[i].clean) joined += 'x';
    joined += std::to_string(answers[i].ms);
  }
  return joined;
}

}  // namespace zm::progress
