/*
 * Builds the progress entry for one judged answer from what the view and the pass hold at that
 * moment, so it has to run while the judged item is still on show.
 */
#include "trainer/core/judged_answer.h"

#include <cstdio>

#include "common/cp936_text.h"

namespace zm::trainer {
namespace {

// Works on a trimmed copy, so blanks around a code never reach the entry and the view's own text
// stays unchanged.
std::string SmallLetters(std::string_view code) {
  std::string text(TrimBlanks(code));
  SetAsciiCase(text, false);
  return text;
}

}  // namespace

std::string LocalTimeText(const LocalNow& now) {
  const std::int32_t ms = now.msOfDay;
  char time[24];
  // For example, 3,723,004 ms after midnight gives "T01:02:03.004".
  std::snprintf(time, sizeof time, "T%02d:%02d:%02d.%03d", ms / 3'600'000, ms / 60'000 % 60,
                ms / 1000 % 60, ms % 1000);
  return now.date + time;
}

progress::Answer JudgedAnswer(const MainView& view, const DrillPass& pass, const LocalNow& now,
                              std::string_view typed, bool right, std::int64_t ms) {
  progress::Answer answer;
  answer.at = LocalTimeText(now);
  answer.unit = Cp936ToUtf8(view.LabelLibName);
  answer.item = Cp936ToUtf8(view.RichEditC);
  answer.expected = SmallLetters(view.EditM);
  answer.typed = SmallLetters(typed);
  answer.right = right;
  answer.hinted = pass.Hinted();
  answer.ms = ms;
  answer.source = pass.Testing() ? progress::kSourceTest : progress::kSourceTraining;
  return answer;
}

}  // namespace zm::trainer
