// Where the trainer stands in the learner's document: records opened and created, the pair of
// records a unit moves between, and the record that holds a unit's test history.

#include "trainer/core/learner_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp936_text.h"
#include "tests/support/test_support.h"

namespace zm::trainer {
namespace {

using zm::test::G;

class LearnerRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xml =
        "<User><Libs><Lib LibName=\"一基根字\" LibNo=\"10\"/><Lib LibName=\"笔画\" "
        "LibNo=\"0\"/></Libs>"
        "<Train LibName=\"一基根字\"><Lib LibName=\"一基根字\" UnitTime=\"5\"/><Lib "
        "LibName=\"一基根字　\"/></Train>"
        "<Test LibName=\"\"/></User>";
    ASSERT_TRUE(document.load_string(G(xml).c_str()));
    records.Attach(document.document_element());
    records.EnterStatus(document.document_element(), "Train");
  }
  pugi::xml_node StatusRecord(const char* utf8Name) const {
    return records.Status().find_child_by_attribute("Lib", "LibName", G(utf8Name).c_str());
  }

  pugi::xml_document document;
  LearnerRecords records;
};

TEST_F(LearnerRecordsTest, OpensTheRecordNamedOrCreatesOneUnderTheStatusName) {
  EXPECT_EQ(records.OpenRecord(G("一基根字")), StatusRecord("一基根字"));
  EXPECT_EQ(records.Record(), StatusRecord("一基根字"));
  EXPECT_EQ(records.OpenDefinition(G("笔画")).attribute("LibNo").as_int(), 0);
  EXPECT_FALSE(records.OpenDefinition(G("没有的")));

  records.Status().attribute("LibName").set_value(G("笔画").c_str());
  const pugi::xml_node created = records.OpenRecord(G("笔画"));
  EXPECT_EQ(created, StatusRecord("笔画"));
  std::string attributes;
  for (const pugi::xml_attribute a : created.attributes())
    attributes += std::string(a.name()) + "=" + a.value() + " ";
  EXPECT_EQ(Cp936ToUtf8(attributes),
            "LibName=笔画 UnitTime=0 RecordSpeed=0 Score=0 WrongCount=0 RightCount=0 TestCount=0 "
            "LastSavePos=0 "
            "RoundCount=1 TailTrainMaxTimes=3 ");

  records.EnterStatus(document.document_element(), "Exam");
  EXPECT_FALSE(records.Status()) << "a status the document lacks";
}

TEST_F(LearnerRecordsTest, ASwitchStoresTheRecordLeftBeforeOpeningTheOtherAndPairsThem) {
  const pugi::xml_node training = records.OpenRecord(G("一基根字"));
  std::vector<std::string> steps;
  const auto storeLeft = [&] {
    steps.push_back("store");
    records.Record().attribute("UnitTime").set_value("9");
  };
  const auto openVariant = [&] {
    steps.push_back("open");
    return static_cast<bool>(records.OpenRecord(G("一基根字　")));
  };
  ASSERT_TRUE(records.Switch(storeLeft, openVariant));
  EXPECT_EQ(steps, (std::vector<std::string>{"store", "open"}));
  EXPECT_STREQ(training.attribute("UnitTime").value(), "9") << "the record left got the figures";
  EXPECT_EQ(records.Record(), StatusRecord("一基根字　"));
  EXPECT_EQ(records.PairedRecord(), training);

  records.StoreUnitTime(42);
  EXPECT_STREQ(records.Record().attribute("UnitTime").value(), "42");
  EXPECT_STREQ(training.attribute("UnitTime").value(), "42") << "both records keep the unit's time";

  EXPECT_FALSE(records.Switch([] {}, [] { return false; }));
  EXPECT_EQ(records.PairedRecord(), training) << "a failed switch keeps the pair";

  records.ForgetPair();
  EXPECT_FALSE(records.PairedRecord());
  records.StoreUnitTime(7);
  EXPECT_STREQ(training.attribute("UnitTime").value(), "42")
      << "another unit's record is left alone";
}

TEST_F(LearnerRecordsTest, HistoryOfCodingRuleUnitsIsInTheirTestRecord) {
  records.OpenRecord(G("一基根字"));
  const pugi::xml_node own = StatusRecord("一基根字");
  const pugi::xml_node variant = StatusRecord("一基根字　");
  struct Case {
    int libNo;
    const char* name;
    pugi::xml_node expected;
  };
  const Case cases[] = {
      {10, "一基根字", variant}, {19, "一基根字", variant}, {10, "一基根字　", own},
      {9, "一基根字", own},      {20, "一基根字", own},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(records.HistoryRecord(c.libNo, G(c.name)), c.expected) << c.libNo << " " << c.name;
  }
  EXPECT_EQ(records.HistoryRecord(10, G("笔画")), pugi::xml_node())
      << "a variant never opened has no history";
}

}  // namespace
}  // namespace zm::trainer
