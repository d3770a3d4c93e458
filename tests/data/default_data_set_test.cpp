// Checks the default data set that the build wrote into the program folder against Debian's
// table, the roots table and what the library panel and the help window expect.

#include <gtest/gtest.h>

#include <QImage>
#include <pugixml.hpp>

#include <set>
#include <sstream>

#include "common/atomic_file.h"
#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "common/text_lines.h"
#include "tests/support/test_support.h"
#include "tools/zmdata/debian_table.h"
#include "tools/zmdata/pictures.h"
#include "tools/zmdata/roots_check.h"
#include "tools/zmdata/roots_table.h"
#include "tools/zmdata/source_file.h"
#include "tools/zmdata/table_index.h"
#include "tools/zmdata/zhengma_rule.h"

namespace zm::data {
namespace {

const std::filesystem::path kProgramDir = ZM_PROGRAM_DIR;
const std::filesystem::path kDataSrc = ZM_DATA_SRC;

// The library panel: every caption with its help key.
const std::vector<std::pair<std::string, std::string>> kPanel = {
    {"笔画", "笔画"}, {"第一主根", "第一主根"}, {"第二主根", "第二主根"}, {"副根", "副根"},
    {"一基根字", "一基根字规则"}, {"二基根字", "二基根字规则"}, {"三基根字", "三基根字规则"},
    {"四基根字", "多基根字规则"}, {"多基根字", "多基根字规则"}, {"二字词　", "二字词规则"},
    {"三字词　", "三字词规则"}, {"多字词　", "多字词规则"}, {"一级简码", "一级简码"},
    {"二级简码-字", "二级简码字"}, {"三级简码字一", "三级简码"}, {"三级简码字二", "三级简码"},
    {"标准码单字一", "标准码单字"}, {"标准码单字二", "标准码单字"}, {"二级简码-词", "二级简码词"},
    {"二字词", "词汇单元"}, {"三字词", "词汇单元"}, {"四字词", "词汇单元"}, {"多字词", "词汇单元"},
    {"第一二主根", "组合单元"}, {"全部字根", "组合单元"}, {"一二级简码字", "组合单元"},
    {"一二级简码字词", "组合单元"}, {"常用字一", "高频字"}, {"常用字二", "高频字"},
    {"１７４２冠军字", "提速单元"}, {"常用构词字编码", "高频词"}, {"常用词一", "高频词"},
    {"常用词二", "高频词"}, {"核心常用字词", "高频词"},
};
const std::set<std::string> kRootUnits = {"笔画", "第一主根", "第二主根", "副根", "第一二主根", "全部字根"};
const std::string kBuildingUnit = "常用构词字编码";

class DefaultDataSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new DebianTable(ReadDebianTable(ZM_DEBIAN_TABLE_TEXT));
    index_ = new TableIndex(*table_);
    roots_ = new RootsTable(RootsTable::Read(kDataSrc / "roots.txt"));
    ScramblerState state;
    const std::optional<std::string> user = ReadScrambled(state, kProgramDir / "users" / "user0.dat");
    ASSERT_TRUE(user);
    user_ = new pugi::xml_document;
    const std::string utf8 = Cp936ToUtf8(*user);
    ASSERT_TRUE(user_->load_buffer(utf8.data(), utf8.size()));
  }
  static void TearDownTestSuite() {
    delete user_;
    delete roots_;
    delete index_;
    delete table_;
  }

  static pugi::xml_node LibDef(const std::string& name) {
    return user_->document_element().child("Libs").find_child_by_attribute("Lib", "LibName", name.c_str());
  }

  static DebianTable* table_;
  static TableIndex* index_;
  static RootsTable* roots_;
  static pugi::xml_document* user_;
};

DebianTable* DefaultDataSet::table_ = nullptr;
TableIndex* DefaultDataSet::index_ = nullptr;
RootsTable* DefaultDataSet::roots_ = nullptr;
pugi::xml_document* DefaultDataSet::user_ = nullptr;

TEST_F(DefaultDataSet, EveryPanelCaptionHasAFilledLibraryAndUnits10To19TheirTestVariant) {
  const pugi::xml_node root = user_->document_element();
  for (const char* attribute : {"StatusName", "Score", "Date", "HotKey", "ShowSimilarRoot", "WindowsLayout",
                                "AutoTailTrainCount", "ShowHitSpeed", "DisplayType", "LibNo"}) {
    EXPECT_TRUE(root.attribute(attribute)) << attribute;
  }
  EXPECT_STREQ(root.attribute("StatusName").value(), "Train");
  EXPECT_STREQ(root.attribute("HotKey").value(), "120");
  for (const char* status : {"Train", "Test", "Game"}) {
    const pugi::xml_node s = root.child(status);
    ASSERT_TRUE(s) << status;
    EXPECT_TRUE(LibDef(s.attribute("LibName").value())) << status;
    EXPECT_STREQ(s.attribute("TotalTime").value(), "0");
  }
  for (const auto& [caption, helpKey] : kPanel) {
    const pugi::xml_node lib = LibDef(caption);
    ASSERT_TRUE(lib) << caption;
    EXPECT_STREQ(lib.attribute("Used").value(), "0") << caption;
    const auto items = std::distance(lib.children().begin(), lib.children().end());
    EXPECT_GE(items, 1) << caption;
    EXPECT_LE(items, 50000) << caption;
    for (const pugi::xml_node item : lib.children()) {
      ASSERT_TRUE(item.attribute("c")) << caption;
      ASSERT_TRUE(std::string(item.attribute("t").value()).find_first_not_of("0123456789ABCDEFabcdef") ==
                  std::string::npos);
    }
    const int libNo = lib.attribute("LibNo").as_int(-1);
    EXPECT_GE(libNo, 0) << caption;
    const pugi::xml_node variant = LibDef(caption + "　");
    if (libNo >= 10 && libNo <= 19) {
      ASSERT_TRUE(variant) << caption;
      EXPECT_EQ(std::distance(variant.children().begin(), variant.children().end()), items) << caption;
    } else if (std::none_of(kPanel.begin(), kPanel.end(), [&](const auto& p) { return p.first == caption + "　"; })) {
      EXPECT_FALSE(variant) << caption;
    }
  }
}

TEST_F(DefaultDataSet, EveryOwnCodeAgreesWithTheTables) {
  CodeTable codes;
  ScramblerState state;
  ASSERT_TRUE(codes.LoadCodeTable(state, kProgramDir));
  for (const pugi::xml_node lib : user_->document_element().child("Libs").children("Lib")) {
    const std::string name = lib.attribute("LibName").value();
    const std::string& unit = name;  // root units and the word-building unit have no test variant
    for (const pugi::xml_node item : lib.children()) {
      const std::string c = item.attribute("c").value();
      const pugi::xml_attribute m = item.attribute("m");
      if (!m) continue;
      std::istringstream list(m.value());
      for (std::string code; list >> code;) {
        if (kRootUnits.count(unit)) {
          const Root* root = roots_->Find(Utf8Chars(c).front());
          ASSERT_TRUE(root) << c;
          EXPECT_EQ(root->code, code) << c;
        } else if (unit == kBuildingUnit) {
          EXPECT_EQ(index_->BuildingCode(c), code) << c;
        } else {
          const std::optional<std::string_view> listed = codes.CodeOf(Utf8ToCp936(c));
          ASSERT_TRUE(listed) << name << ": " << c;
          EXPECT_NE((" " + std::string(*listed) + " ").find(" " + code + " "), std::string::npos)
              << name << ": " << c << " " << code;
        }
      }
    }
  }
}

TEST_F(DefaultDataSet, EveryRootThatIsACharacterAgreesWithDebiansTable) {
  EXPECT_EQ(RootsDisagreeingWithTable(*roots_, *index_), std::vector<std::string>{});
  EXPECT_GT(roots_->roots().size(), 100u);
}

TEST_F(DefaultDataSet, EveryDecompositionReproducesItsCharactersFullCode) {
  ScramblerState state;
  const std::optional<std::string> text = ReadScrambled(state, kProgramDir / "data" / "zmcz.en");
  ASSERT_TRUE(text);
  int lines = 0;
  ForEachLine(Cp936ToUtf8(*text), [&](std::string_view line) {
    ++lines;
    std::vector<std::string> fields;
    std::istringstream in{std::string(line)};
    for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
    ASSERT_EQ(fields.size(), 3u) << line;
    std::vector<std::string> rootCodes;
    for (const std::string& glyph : Utf8Chars(fields[1])) {
      const Root* root = roots_->Find(glyph);
      ASSERT_TRUE(root) << line;
      rootCodes.push_back(root->code);
    }
    std::string baseCodes;
    for (const std::string& code : rootCodes) baseCodes += (baseCodes.empty() ? "" : " ") + code;
    EXPECT_EQ(fields[2], baseCodes) << line;
    const std::vector<std::string> full = index_->FullCodes(fields[0]);
    const bool reproduced = std::any_of(full.begin(), full.end(), [&](const std::string& code) {
      return rootCodes.size() == 1 ? IsSingleRootCode(rootCodes[0], code) : CodeFromRootCodes(rootCodes) == code;
    });
    EXPECT_TRUE(reproduced) << line;
  });
  EXPECT_GT(lines, 300);
}

TEST_F(DefaultDataSet, HelpDocumentsHaveEveryTopicAndHelpKey) {
  const auto load = [](const char* file, pugi::xml_document& doc) {
    const std::optional<std::string> bytes = ReadWholeFile(kProgramDir / "help" / file);
    ASSERT_TRUE(bytes) << file;
    EXPECT_EQ(bytes->rfind("<?xml version=\"1.0\" encoding=\"gb2312\"?>", 0), 0u) << file;
    const std::string utf8 = Cp936ToUtf8(*bytes);
    ASSERT_TRUE(doc.load_buffer(utf8.data(), utf8.size())) << file;
  };
  pugi::xml_document help;
  load("help.txt", help);
  const pugi::xml_node topics = help.document_element().first_child();
  const pugi::xml_node texts = topics.next_sibling();
  for (const char* topic : {"使用者必读", "使用手册", "软件的设计思想", "训练说明", "各单元说明"}) {
    EXPECT_TRUE(topics.find_child_by_attribute("Name", topic)) << topic;
    EXPECT_FALSE(std::string(texts.find_child_by_attribute("Name", topic).text().get()).empty()) << topic;
  }
  EXPECT_TRUE(texts.find_child_by_attribute("Name", help.document_element().attribute("Name").value()));

  pugi::xml_document unitHelp;
  load("unithelp.txt", unitHelp);
  const pugi::xml_node entries = unitHelp.document_element().first_child();
  for (const auto& [caption, helpKey] : kPanel) {
    EXPECT_FALSE(std::string(entries.find_child_by_attribute("Name", helpKey.c_str()).text().get()).empty())
        << helpKey;
    // Units from 200 up show the entry named like the unit beside their drill.
    if (LibDef(caption).attribute("LibNo").as_int() >= 200) {
      EXPECT_TRUE(entries.find_child_by_attribute("Name", caption.c_str())) << caption;
    }
  }
  const std::optional<std::string> codepeek = ReadWholeFile(kProgramDir / "help" / "help_codepeek.txt");
  ASSERT_TRUE(codepeek);
  EXPECT_NE(Cp936ToUtf8(*codepeek).find("监视剪贴板"), std::string::npos);
}

TEST_F(DefaultDataSet, PicturesHaveTheirDesignedSizes) {
  for (const PictureSize& picture : PictureSizes()) {
    const QImage image(QString::fromStdString((kProgramDir / "images" / picture.fileName).string()));
    ASSERT_FALSE(image.isNull()) << picture.fileName;
    EXPECT_EQ(image.width(), picture.width) << picture.fileName;
    EXPECT_EQ(image.height(), picture.height) << picture.fileName;
  }
  EXPECT_EQ(QImage(QString::fromStdString((kProgramDir / "images" / "splash.png").string())).size(), QSize(464, 307));
}

}  // namespace
}  // namespace zm::data
