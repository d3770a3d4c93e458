#include "common/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zm {
namespace {

using namespace std::string_literals;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(ForEachLine, BreaksAtCrLfAndCrLfAlike) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},  // no line after the last break
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},  // CR, then CR LF
      {"a\n\rb", {"a", "", "b"}},    // LF, then CR: two breaks
      {"a\rb\r", {"a", "b"}},
      {"key\tcode\r\nk2\t\r\n", {"key\tcode", "k2\t"}},
      {"a\nb\0c\nd"s, {"a", "b"}},  // the text ends at its first NUL
      {"\0a"s, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(c.text), c.lines) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace zm
