#include "common/word_lookup.h"

namespace zm {
namespace {

constexpr std::string_view kColon = "\xA3\xBA";             // ：
constexpr std::string_view kIdeographicSpace = "\xA1\xA1";  // 　

}  // namespace

WordSplit SplitWord(std::string_view pending) {
  // The ideographic space is looked for only where a character starts: its bytes A1 A1 also
  // occur as the tail of one character and the head of the next (啊、 is B0 A1 A1 A2), and a
  // split there would cut both characters in half.
  for (std::size_t pos = 0; pos < pending.size();) {
    std::size_t separator = 0;
    if (pending[pos] == ' ') {
      separator = 1;
    } else if (pending.substr(pos, kIdeographicSpace.size()) == kIdeographicSpace) {
      separator = kIdeographicSpace.size();
    }
    if (separator != 0)
      return {pending.substr(0, pos), pending.substr(pos + separator, kMaxRestBytes)};
    pos += Cp936CharLength(pending, pos);
  }
  return {pending, {}};
}

void AssignResultLine(std::string& line, std::string_view text, std::string_view code) {
  line.assign(text).append(kColon).append(code);
}

}  // namespace zm
