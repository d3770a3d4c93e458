// The candidate order the build wrote, held against Debian's table as mb2txt prints it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/cp936_text.h"
#include "tools/zmdata/debian_table.h"
#include "typing/core/candidate_table.h"

namespace zm::typing {
namespace {

TEST(DefaultCandidates, EveryCodeOffersItsCandidatesInTheTablesOrder) {
  ScramblerState state;
  CandidateTable table;
  ASSERT_TRUE(table.Load(state, ZM_PROGRAM_DIR));
  std::map<std::string, std::vector<std::string>> listed;
  for (const data::DebianEntry& e : data::ReadDebianTable(ZM_DEBIAN_TABLE_TEXT).entries) {
    std::vector<std::string>& items = listed[e.code];
    if (std::find(items.begin(), items.end(), e.text) == items.end()) items.push_back(e.text);
  }
  ASSERT_GT(listed.size(), 80000u);
  std::size_t differing = 0;
  for (const auto& [code, items] : listed) {
    const auto offered = table.Candidates(code);
    std::vector<std::string> got;
    for (const std::string_view c : offered) got.push_back(Cp936ToUtf8(c));
    std::vector<std::string> want;
    // What GB18030 cannot hold keeps its place, empty.
    for (const std::string& i : items) want.push_back(Utf8ToCp936Exact(i) ? i : std::string());
    if (got != want) ++differing;
    EXPECT_EQ(got, want) << code;
    if (differing > 5) break;
  }
  // 墟 comes before 工业 in the code table's one line per text, after it under biku.
  const auto biku = table.Candidates("biku");
  ASSERT_EQ(biku.size(), 3u);
  EXPECT_EQ(Cp936ToUtf8(biku[2]), "墟");
}

}  // namespace
}  // namespace zm::typing
