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
  EXPECT_GT(table.EntryCount(), 90000u);
  EXPECT_EQ(table.CodeOf(G("郑")), "ugy uagy");
  EXPECT_EQ(table.CodeOf(G("郑码")), "uggx");
  EXPECT_EQ(table.CodeOf(G("一")), "a");
  EXPECT_EQ(table.CodeOf(G("的")), "d nkrs");
  // Debian's keys in the Private Use Area (ciaa U+E82B and 13 more) have no GB18030 form: they
  // are left out, not made "???" keys.
  EXPECT_EQ(table.CodeOf("???"), std::nullopt);
  EXPECT_EQ(table.CodeOf("?"), std::nullopt);
}

}  // namespace
}  // namespace zm
