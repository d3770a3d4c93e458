// The short-code units of the default learner's document hold what their names say: short codes
// of GB2312's simplified characters, not the two letters a root character is typed with, not a
// full code less its padding; and no memory hint merely repeats a code.

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/source_file.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/unihan_structure.h"

namespace zm::data {
namespace {

const std::filesystem::path kProgramDir = ZM_PROGRAM_DIR;

// Whether GB2312 itself (iconv's EUC-CN) writes the character: a witness apart from the byte
// ranges the units are built with.
bool InGb2312(const std::string& utf8) {
  const iconv_t cd = iconv_open("GB2312", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = utf8;
  char out[8];
  char* inPtr = in.data();
  char* outPtr = out;
  std::size_t inLeft = in.size();
  std::size_t outLeft = sizeof out;
  const bool converted =
      iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
  iconv_close(cd);
  return converted;
}

struct Item {
  std::string c, m, a;
};
using Units = std::map<std::string, std::vector<Item>>;  // by unit name

class ShortCodeUnits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    index_ = new TableIndex(ReadDebianTable(ZM_DEBIAN_TABLE_TEXT));
    unihan_ = new UnihanStructure(UnihanStructure::Read(ZM_UNIHAN_TEXT, ZM_CJK_RADICALS));
    ScramblerState state;
    const std::optional<std::string> user = ReadScrambled(state, ZM_DEFAULT_DOCUMENT);
    ASSERT_TRUE(user);
    pugi::xml_document doc;
    const std::string utf8 = Cp936ToUtf8(*user);
    ASSERT_TRUE(doc.load_buffer(utf8.data(), utf8.size()));
    units_ = new Units;
    for (const pugi::xml_node lib : doc.document_element().child("Libs").children("Lib")) {
      auto& items = (*units_)[lib.attribute("LibName").value()];
      for (const pugi::xml_node item : lib.children()) {
        items.push_back({item.attribute("c").value(), item.attribute("m").value(),
                         item.attribute("a").value()});
      }
    }
  }
  static void TearDownTestSuite() {
    delete units_;
    delete unihan_;
    delete index_;
  }

  static bool Holds(const std::string& unit, const std::string& c) {
    const auto& items = units_->at(unit);
    return std::any_of(items.begin(), items.end(), [&](const Item& item) { return item.c == c; });
  }

  static TableIndex* index_;
  static UnihanStructure* unihan_;
  static Units* units_;
};

TableIndex* ShortCodeUnits::index_ = nullptr;
UnihanStructure* ShortCodeUnits::unihan_ = nullptr;
Units* ShortCodeUnits::units_ = nullptr;

TEST_F(ShortCodeUnits, HoldOnlySimplifiedCharactersOfGb2312) {
  for (const char* unit : {"一级简码", "二级简码-字", "三级简码字一", "三级简码字二"}) {
    ASSERT_FALSE(units_->at(unit).empty()) << unit;
    for (const Item& item : units_->at(unit)) {
      const std::string& c = item.c;
      EXPECT_TRUE(InGb2312(c)) << unit << ": " << c;
      // Unihan names the simplified forms of a traditional character (後: 后); a character that is
      // also its own simplified form lists itself (乾: 乾 干). Forms GB2312 lacks do not count
      // (瀵: U+2C242).
      const CharStructure* s = unihan_->Find(c);
      const bool traditional =
          s && std::find(s->simplified.begin(), s->simplified.end(), c) == s->simplified.end() &&
          std::any_of(s->simplified.begin(), s->simplified.end(),
                      [](const std::string& f) { return InGb2312(f); });
      EXPECT_FALSE(traditional) << unit << ": " << c;
    }
  }
  for (const char* c : {"馬", "門", "車", "龍", "風", "氣", "鳥", "長", "豐", "尨", "\uFA0C"}) {
    EXPECT_FALSE(index_->CodesOf(c).empty()) << c;  // the table does list them
    EXPECT_FALSE(Holds("二级简码-字", c)) << c;
  }
  for (const char* c : {"後", "於"}) EXPECT_FALSE(Holds("三级简码字二", c)) << c;
}

TEST_F(ShortCodeUnits, KeepRootCharactersAndPaddingApart) {
  // A root character typed with its root's code in two letters is in 一基根字, not among the
  // short codes (者 bm is a root too); 曲 kk shortens its code kkd, and 定 wd is the table's only
  // code.
  for (const char* c : {"丁", "土", "工", "木", "石", "大", "人", "者"}) {
    EXPECT_FALSE(Holds("二级简码-字", c)) << c;
    EXPECT_TRUE(Holds("一基根字", c)) << c;
  }
  for (const char* c : {"曲", "定", "明", "国", "于"}) EXPECT_TRUE(Holds("二级简码-字", c)) << c;
  // Every GB2312 character the roots table lists and the table types in two letters only is
  // drilled somewhere.
  const RootsTable roots = RootsTable::Read(std::filesystem::path(ZM_DATA_SRC) / "roots.txt");
  for (const std::string& c : index_->Characters()) {
    if (Gb2312Level(c) == 0 || !roots.Find(c) || index_->FullCodes(c).front().size() != 2) continue;
    EXPECT_TRUE(Holds("一基根字", c) || Holds("二级简码-字", c)) << c;
  }

  // A three-letter code that only drops the last "v" of a padded full code is not drilled as a
  // short code; 吉 (bjv, bjvv) is drilled with the characters that have no short code.
  for (const char* unit : {"三级简码字一", "三级简码字二"}) {
    for (const Item& item : units_->at(unit)) {
      std::istringstream codes(item.m);
      for (std::string code; codes >> code;) {
        EXPECT_EQ(code.size(), 3u) << item.c;
        EXPECT_FALSE(code.back() == 'v' && index_->HasCode(item.c, code + "v"))
            << unit << ": " << item.c << " " << code;
      }
    }
  }
  for (const char* c : {"吉", "林", "明"}) EXPECT_FALSE(Holds("三级简码字一", c)) << c;
  EXPECT_TRUE(Holds("标准码单字一", "吉"));
  EXPECT_TRUE(Holds("三级简码字一", "郑"));  // ugy: the first letters of 䒑 大 阝
}

TEST_F(ShortCodeUnits, NoMemoryHintMerelyRepeatsACode) {
  const std::string arrow = " → ";
  for (const auto& [unit, items] : *units_) {
    for (const Item& item : items) {
      const std::size_t at = item.a.find(arrow);
      if (at == std::string::npos) continue;
      EXPECT_NE(item.a.substr(0, at), item.a.substr(at + arrow.size()))
          << unit << ": " << item.c << " " << item.a;
    }
  }
  // 工 is typed with its root's code: its hint says so.
  const auto& singles = units_->at("一基根字");
  const auto gong =
      std::find_if(singles.begin(), singles.end(), [](const Item& i) { return i.c == "工"; });
  ASSERT_NE(gong, singles.end());
  EXPECT_NE(gong->a.find("字根代码 bi"), std::string::npos) << gong->a;
}

}  // namespace
}  // namespace zm::data
