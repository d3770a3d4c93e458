// The crossing between the cores' code page 936 and Qt's UTF-16, with its line-break rule.

#include "platform/qt_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zm {
namespace {

struct Crossing {
  std::string cp936;     // as a core holds it
  QString kept;          // as a widget gets it unchanged
  QString shownAsLines;  // as a text box that shows lines gets it
};

TEST(QtText, LineBreaksCrossAsEachWidgetTakesThem) {
  const std::string zheng = Utf8ToCp936("郑码");
  const Crossing cases[] = {
      {"", QString(), QString()},
      {zheng, QStringLiteral("郑码"), QStringLiteral("郑码")},
      {zheng + "\r\n" + zheng, QStringLiteral("郑码\r\n郑码"), QStringLiteral("郑码\n郑码")},
      {"a\r\n\r\nb\r\n", QStringLiteral("a\r\n\r\nb\r\n"), QStringLiteral("a\n\nb\n")},
  };
  for (const Crossing& c : cases) {
    EXPECT_EQ(FromCp936(c.cp936, LineBreaks::kKept), c.kept);
    EXPECT_EQ(FromCp936(c.cp936, LineBreaks::kCrLfAsLf), c.shownAsLines);
    // Back across the same way, the core gets its bytes again.
    EXPECT_EQ(ToCp936(c.kept, LineBreaks::kKept), c.cp936);
    EXPECT_EQ(ToCp936(c.shownAsLines, LineBreaks::kCrLfAsLf), c.cp936);
  }
}

TEST(QtText, ALoneLineFeedFromAWidgetBecomesTheCoresBreakOnlyWhenAsked) {
  const QString typed = QStringLiteral("上\n下");
  EXPECT_EQ(ToCp936(typed, LineBreaks::kCrLfAsLf), Utf8ToCp936("上\r\n下"));
  EXPECT_EQ(ToCp936(typed, LineBreaks::kKept), Utf8ToCp936("上\n下"));
}

}  // namespace
}  // namespace zm
