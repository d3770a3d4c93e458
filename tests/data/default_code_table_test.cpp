// Checks the code table that the build made from Debian's Zhengma table.

#include <gtest/gtest.h>

#include "common/code_table.h"
#include "tests/support/test_support.h"

namespace zm {
namespace {

using test::G;

TEST(DefaultCodeTable, HoldsTheDebianTable) {
  ScramblerState state;
  CodeTable table;
  ASSERT_TRUE(table.LoadCodeTable(state, ZM_PROGRAM_DIR));
  // Every key of Debian's table, its 14 keys in GBK's user area (U+E816 to U+E864) among them.
  EXPECT_EQ(table.EntryCount(), 93763u);
  EXPECT_EQ(table.CodeOf(G("郑")), "ugy uagy");
  EXPECT_EQ(table.CodeOf(G("郑码")), "uggx");
  EXPECT_EQ(table.CodeOf(G("一")), "a");
  EXPECT_EQ(table.CodeOf(G("的")), "d nkrs");
  // The roots that GBK kept in its user area, as GB18030 now writes them.
  EXPECT_EQ(table.CodeOf(G("𠂉")), "maaa");
  EXPECT_EQ(table.CodeOf("\xFE\x52"), "maaa");
  EXPECT_EQ(table.CodeOf(G("龷")), "eaaa");
  EXPECT_EQ(table.CodeOf(G("𡗗")), "coaa");
  EXPECT_EQ(table.CodeOf(G("龻")), "zsaa");
  EXPECT_EQ(table.CodeOf("???"), std::nullopt);
  EXPECT_EQ(table.CodeOf("?"), std::nullopt);
}

}  // namespace
}  // namespace zm
