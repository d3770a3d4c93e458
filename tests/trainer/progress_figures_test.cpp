// The learner's figures as the document holds them: loading, counting, timing and the speed
// record, at the ends of the 32-bit range a damaged document may hold.

#include "trainer/core/progress_figures.h"

#include <gtest/gtest.h>

#include <limits>

#include "trainer/core/document_error.h"

namespace zm::trainer {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class ProgressFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        document.load_string("<User Score=\"2147483600\" Date=\"2024-05-01\"><Train "
                             "TotalTime=\"2147483000\" Grade=\"3\">"
                             "<Lib UnitTime=\"100\" WrongCount=\"2147483647\" RightCount=\"7\" "
                             "RecordSpeed=\"55\"/></Train></User>"));
    root = document.document_element();
    status = root.child("Train");
    record = status.child("Lib");
  }
  pugi::xml_document document;
  pugi::xml_node root, status, record;
  ProgressFigures figures;
};

TEST_F(ProgressFiguresTest, LoadsCountsAndTimesWithoutOverflow) {
  figures.LoadScore(root);
  figures.LoadStatus(status);
  figures.LoadRecord(record);
  EXPECT_EQ(figures.Score(), 2147483600);
  EXPECT_EQ(figures.ShownScore(), kMax) << "35,791 minutes on top of the score";
  EXPECT_EQ(figures.Grade(), 3);
  EXPECT_EQ(figures.UnitTime(), 100);

  figures.CountWrong();
  figures.CountRight();
  figures.AddAnswerTime(1000);
  EXPECT_EQ(figures.WrongCount(), kMax);
  EXPECT_EQ(figures.RightCount(), 8);
  EXPECT_EQ(figures.TotalTime(), kMax);
  EXPECT_EQ(figures.UnitTime(), 1100);

  figures.KeepUnitTimeAtLeast(900);
  EXPECT_EQ(figures.UnitTime(), 1100);
  figures.KeepUnitTimeAtLeast(5000);
  EXPECT_EQ(figures.UnitTime(), 5000);
}

TEST_F(ProgressFiguresTest, TheShownScoreAddsAPointPerMinuteOfAnswering) {
  ASSERT_TRUE(
      document.load_string("<User Score=\"100\" Date=\"2024-05-01\"><Train "
                           "TotalTime=\"3659999\" Grade=\"3\"/></User>"));
  figures.LoadScore(document.document_element());
  figures.LoadStatus(document.document_element().child("Train"));
  EXPECT_EQ(figures.ShownScore(), 160) << "60 whole minutes";
}

TEST_F(ProgressFiguresTest, TheRecordKeepsTheBestSpeedAndTheGradeFollowsTheLast) {
  figures.LoadStatus(status);
  figures.LoadRecord(record);
  figures.NoteSpeed(72);
  EXPECT_EQ(figures.RecordSpeed(), 72);
  EXPECT_EQ(figures.Grade(), 7);
  figures.NoteSpeed(31);
  EXPECT_EQ(figures.RecordSpeed(), 72);
  EXPECT_EQ(figures.Grade(), 3);
}

TEST_F(ProgressFiguresTest, ALaterDayEarnsTheBonusOnce) {
  figures.LoadScore(root);
  figures.EarnDailyBonus(root, "2024-04-30");
  EXPECT_EQ(figures.Score(), 2147483600) << "a clock set back earns nothing";
  figures.EarnDailyBonus(root, "2024-05-02");
  EXPECT_EQ(figures.Score(), 2147483620);
  EXPECT_STREQ(root.attribute("Date").value(), "2024-05-02");
  figures.EarnDailyBonus(root, "2024-05-02");
  EXPECT_EQ(figures.Score(), 2147483620);
}

TEST_F(ProgressFiguresTest, AMissingFigureIsADocumentError) {
  record.remove_attribute("RightCount");
  EXPECT_THROW(figures.LoadRecord(record), DocumentError);
}

}  // namespace
}  // namespace zm::trainer
