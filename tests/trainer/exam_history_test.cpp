// The test history in a unit's record, its text page and chart data, and the result panel's
// buttons and keys.

#include "trainer/core/exam_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/document_attributes.h"

namespace zm::trainer::test {
namespace {

// Checks how a unit's record keeps its tests and how the result panel shows them. The TestHistory
// tests work on a bare Record: StoreTest takes a number and stores a result, and the assertions
// read back the slots, the series string and the text page. The TrainerTest tests start a whole
// trainer on the document from UnitsWithHistories, press its buttons or keys and read the outcome
// from View() and Records(). Two nodes matter there: Record(), which the drill uses, and
// ShownHistory(), which the panel displays and which may be another unit's record.
const std::string kNoRecords = std::string(10, '\n') + std::string(7, '\t') + "　　无测试记录";

// A unit record without Test children, its counters at zero. The node is only a handle into the
// document, so it is valid just as long as this object lives.
struct Record {
  Record() {
    node = document.append_child("Lib");
    SetAttribute(node, "TestCount", "0");
    SetAttribute(node, "LastSavePos", "0");
  }
  // Stores a test whose report names its number.
  void StoreTest(std::int32_t speed = 45) {
    // The score follows the speed, so the default call stores 45, 45 - 5 = 40 and 25, which the
    // series writes as " 045 040 025".
    TestResult result;
    const std::int32_t number = TakeTestNumber(node);
    result.AverageSpeed = speed;
    result.TestScore = speed - 5;
    result.KeySpeedTenths = 25;
    result.ReportText = G("报告") + std::to_string(number);
    StoreTestResult(node, number, result);
  }
  // Lists the No attributes in document order, the series entry "0" included, so a comparison
  // checks the numbers and the positions of the slots together.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> numbers;
    for (pugi::xml_node t = node.first_child(); t; t = t.next_sibling())
      numbers.emplace_back(t.attribute("No").value());
    return numbers;
  }
  pugi::xml_document document;
  pugi::xml_node node;
};

TEST(TestHistory, FirstTestCreatesTheSeriesEntryAndTenSlots) {
  Record r;
  EXPECT_EQ(U(TestHistoryText(r.node)), kNoRecords);
  r.StoreTest();
  // Negative numbers mark slots not yet used. The first test replaces -1 by its own number and
  // leaves -2 to -10 waiting, while entry 0 holds the series.
  EXPECT_EQ(r.Numbers(), (std::vector<std::string>{"0", "1", "-2", "-3", "-4", "-5", "-6", "-7",
                                                   "-8", "-9", "-10"}));
  for (pugi::xml_node t = r.node.first_child(); t; t = t.next_sibling())
    EXPECT_STREQ(t.name(), "Test");
  EXPECT_STREQ(r.node.attribute("TestCount").value(), "1");
  EXPECT_STREQ(r.node.attribute("LastSavePos").value(), "1");
  EXPECT_EQ(std::string(SeriesText(r.node)), " 045 040 025");
  EXPECT_EQ(U(TestHistoryText(r.node)), "本次记录：\r\n报告1");
}

TEST(TestHistory, EleventhTestOverwritesTheOldestSlot) {
  Record r;
  // Ten slots form a ring: test 11 comes back to slot 1 and replaces test 1, so LastSavePos is 1
  // again while TestCount goes on to 11.
  for (int i = 0; i < 11; ++i) r.StoreTest();
  EXPECT_EQ(r.Numbers(),
            (std::vector<std::string>{"0", "11", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_STREQ(r.node.attribute("LastSavePos").value(), "1");
  EXPECT_STREQ(r.node.attribute("TestCount").value(), "11");
  std::string expected;
  // The text runs from the oldest kept report to the latest, not in slot order: slot 1 now holds
  // test 11 and therefore comes last, under its own heading.
  for (int n = 2; n <= 10; ++n) expected += "报告" + std::to_string(n) + "\r\n\r\n";
  EXPECT_EQ(U(TestHistoryText(r.node)), expected + "本次记录：\r\n报告11");
  // The series is not bound to the ring; it still has a group for test 1, whose report is gone.
  EXPECT_EQ(ParseSeries(SeriesText(r.node)).size(), 11u);

  // Half way round the ring: the latest is found where the numbers stop rising.
  for (int i = 0; i < 4; ++i) r.StoreTest();
  // After 15 tests slots 1 to 5 hold 11 to 15 and slots 6 to 10 hold 6 to 10, so the page has to
  // start in the middle of the ring, at report 6.
  const std::string text = U(TestHistoryText(r.node));
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "报告6");
  EXPECT_EQ(text.substr(text.rfind("\r\n") + 2), "报告15");
}

TEST(TestHistory, SeriesGroupsAndTheirParsing) {
  EXPECT_EQ(SeriesGroup(45, 30, 25), " 045 030 025");
  // The minus sign counts towards the three places, and a number of four digits takes the room it
  // needs. Groups therefore differ in length, and a reader must split at the spaces rather than at
  // fixed offsets.
  EXPECT_EQ(SeriesGroup(45, -5, 25), " 045 -05 025");
  EXPECT_EQ(SeriesGroup(1000, 995, 3), " 1000 995 003");

  // Six numbers make two triples. The third figure of a triple may have a fraction, which has to
  // survive the parsing.
  const std::vector<SeriesPoint> points = ParseSeries(" 045 030 025 1000 -05 7.5");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].speed, 1000);
  EXPECT_EQ(points[1].score, -5);
  EXPECT_EQ(points[1].keySpeedTenths, 7.5);
  // The damaged second triple is dropped whole, although its speed 046 could be read; the triple
  // before it is kept.
  EXPECT_EQ(ParseSeries(" 045 030 025 046 abc 020").size(), 1u) << "reading stops at damage";
  EXPECT_TRUE(ParseSeries("").empty());
}

TEST(TestHistory, ClearingEmptiesOnlyTheSeries) {
  Record r;
  EXPECT_FALSE(ClearSeries(r.node)) << "nothing to clear before the first test";
  r.StoreTest();
  r.StoreTest();
  // Clearing leaves the reports, their numbers and TestCount alone, so the text page reads as
  // before.
  EXPECT_TRUE(ClearSeries(r.node));
  EXPECT_EQ(std::string(SeriesText(r.node)), "");
  EXPECT_STREQ(r.node.attribute("TestCount").value(), "2");
  EXPECT_EQ(U(TestHistoryText(r.node)), "报告1\r\n\r\n本次记录：\r\n报告2");
  r.StoreTest(50);
  EXPECT_EQ(std::string(SeriesText(r.node)), " 050 045 025") << "the next test starts a new curve";
  // A null node, as for a unit without a record, gives the same text as a record without tests.
  EXPECT_EQ(U(TestHistoryText(pugi::xml_node())), kNoRecords);
}

// A learner with the unit 一基根字 (10), whose tests go into the record "一基根字　", and the
// units 第一主根 (2) and 捺 (3), which keep theirs in their own records.
DocumentParts UnitsWithHistories() {
  // Two triples, so each chart curve has two points, 45 then 50 for speed. The records hold just
  // one report, which lets a test tell the chart data from the text page.
  const std::string series = "<Test No=\"0\"> 045 040 025 050 045 030</Test>";
  std::string slots;
  for (int s = 1; s <= 10; ++s) slots += "<Test No=\"-" + std::to_string(s) + "\"></Test>";
  const auto record = [&](const std::string& name, const std::string& report) {
    // Slot 1 gets the report and the rest of the ring is taken over from the "-2" entry on, which
    // keeps ten slots in the record.
    const std::string filled =
        "<Test No=\"1\">" + report + "</Test>" + slots.substr(slots.find("<Test No=\"-2\""));
    return "<Lib LibName=\"" + name +
           "\" UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" RightCount=\"0\" "
           "TestCount=\"1\" LastSavePos=\"1\" RoundCount=\"1\" TailTrainMaxTimes=\"3\">" +
           series + filled + "</Lib>";
  };
  DocumentParts parts;
  parts.libs = Library("一基根字", 10, Item("王", "c")) +
               Library("一基根字　", 10, Item("王", "c")) +
               Library("第一主根", 2, Item("王", "c")) + Library("捺", 3, Item("乀", "c"));
  parts.status = "<Train LibName=\"一基根字\" TotalTime=\"0\" Grade=\"0\">" +
                 record("一基根字", "训练记录") + record("一基根字　", "测试记录") +
                 record("第一主根", "主根记录") + record("捺", "捺记录") + "</Train>";
  return parts;
}

TEST_F(TrainerTest, TestRecordsButtonShowsTheRecordTheUnitTestsInto) {
  const std::pair<const char*, const char*> cases[] = {
      {"一基根字", "测试记录"}, {"第一主根", "主根记录"}, {"捺", "捺记录"}};
  for (const auto& [unit, report] : cases) {
    DocumentParts parts = UnitsWithHistories();
    // The first match is the LibName of the Train element, which selects the unit to open. The
    // records come later in the string and keep their names.
    parts.status.replace(parts.status.find("一基根字"), std::string("一基根字").size(), unit);
    StartLearning(parts);
    trainer->SpeedButtonStatusClick();
    EXPECT_EQ(U(trainer->View().RichEditTestHistory), std::string("本次记录：\r\n") + report)
        << unit;
    EXPECT_TRUE(trainer->View().PanelTestResultVisible);
    EXPECT_FALSE(trainer->View().PanelMainVisible);
    // Showing another record must not switch the drill to it, or the training answers that follow
    // would be counted in the wrong unit.
    EXPECT_EQ(U(trainer->Records().Record().attribute("LibName").value()), unit)
        << "the drill keeps its record";
  }
}

TEST_F(TrainerTest, EveryWayToTheHistoryShowsWhereTheUnitsTestsAre) {
  const std::pair<const char*, std::function<void(Trainer&)>> ways[] = {
      {"测试记录", [](Trainer& t) { t.SpeedButtonStatusClick(); }},
      {"F1", [](Trainer& t) { t.FormKeyUp(vk::kF1); }},
      {"F2", [](Trainer& t) { t.FormKeyUp(vk::kF2); }},
  };
  for (const auto& [way, open] : ways) {
    SCOPED_TRACE(way);
    // A restart in training of 一基根字, whose tests sit in the record "一基根字　".
    StartLearning(UnitsWithHistories());
    open(*trainer);
    EXPECT_TRUE(trainer->View().PanelTestResultVisible);
    EXPECT_EQ(U(trainer->View().RichEditTestHistory), "本次记录：\r\n测试记录");
    EXPECT_EQ(trainer->View().Series1.size(), 2u);
    EXPECT_EQ(U(trainer->Records().Record().attribute("LibName").value()), "一基根字")
        << "the drill keeps its record";
  }
}

TEST_F(TrainerTest, ChartPlotsOneTripleEveryTwelveUnits) {
  StartLearning(UnitsWithHistories());
  MakeChanges(10);
  // With the file gone, its return proves that a save took place: not at the first tick, but by
  // the second.
  std::filesystem::remove(DocumentPath());
  trainer->SpeedButtonStatusClick();
  trainer->TimerClockTimer();
  EXPECT_FALSE(std::filesystem::exists(DocumentPath()));
  trainer->TimerClockTimer();
  EXPECT_TRUE(std::filesystem::exists(DocumentPath()))
      << "the history asks the clock for a save within two ticks";
  ASSERT_EQ(trainer->View().Series1.size(), 2u);
  // The second triple, 50 45 30, is spread over the three curves at the same x. Point n, counted
  // from 0, stands at x = 12 * n.
  EXPECT_EQ(trainer->View().Series1[1], (ChartPoint{12, 50}));
  EXPECT_EQ(trainer->View().Series2[1], (ChartPoint{12, 45}));
  EXPECT_EQ(trainer->View().Series3[1], (ChartPoint{12, 30}));

  const int changes = trainer->Changes().Count();
  trainer->SpeedButtonShowHitSpeedClick();
  EXPECT_FALSE(trainer->Settings().ShowHitSpeed());
  EXPECT_EQ(U(trainer->View().SpeedButtonShowHitSpeed), "显示击键速度曲线");
  EXPECT_EQ(trainer->View().Series1.size(), 2u);
  EXPECT_TRUE(trainer->View().Series3.empty()) << "the keystroke curve is hidden, its data kept";
  EXPECT_EQ(trainer->Changes().Count(), changes + 1) << "the switch reaches the next save";
  trainer->SpeedButtonShowHitSpeedClick();
  EXPECT_EQ(U(trainer->View().SpeedButtonShowHitSpeed), "隐藏击键速度曲线");
  EXPECT_EQ(trainer->View().Series3.size(), 2u);
}

TEST_F(TrainerTest, ClearButtonClearsTheRecordOnShowAfterAsking) {
  StartLearning(UnitsWithHistories());
  // The drill's record is noted before the panel opens, to show later that clearing hit the record
  // on display and not this one.
  const pugi::xml_node own = trainer->Records().Record();
  trainer->SpeedButtonStatusClick();  // shows "一基根字　"
  // A refusal must leave the curves as they are; the question is asked before anything is cleared.
  host.answer = MessageResult::No;
  trainer->SpeedButton7Click();
  EXPECT_EQ(host.messages.back(), "要清除当前单元所有测试记录吗？");
  EXPECT_EQ(trainer->View().Series1.size(), 2u);

  host.answer = MessageResult::Yes;
  trainer->SpeedButton7Click();
  EXPECT_TRUE(trainer->View().Series1.empty());
  EXPECT_EQ(U(trainer->View().RichEditTestHistory), "本次记录：\r\n测试记录") << "the reports stay";
  EXPECT_EQ(std::string(SeriesText(trainer->Records().ShownHistory())), "");
  EXPECT_NE(trainer->Records().ShownHistory(), own);
  EXPECT_EQ(std::string(SeriesText(own)), " 045 040 025 050 045 030")
      << "the unit's own record is untouched";
  EXPECT_EQ(trainer->Records().Record(), own);
}

TEST_F(TrainerTest, PageKeysOpenTurnAndCloseTheResultPanel) {
  StartLearning(UnitsWithHistories());
  struct Step {
    std::int32_t key;
    bool visible;
    std::int32_t page;
  };
  // A page key opens the panel on its own page, turns to that page if the other one is showing,
  // and closes the panel if its page is already up. The page number stays as it was after closing.
  const Step steps[] = {{vk::kF2, true, 1}, {vk::kF1, true, 0}, {vk::kF1, false, 0},
                        {vk::kF1, true, 0}, {vk::kF2, true, 1}, {vk::kF2, false, 1}};
  for (const Step& s : steps) {
    trainer->FormKeyUp(s.key);
    EXPECT_EQ(trainer->View().PanelTestResultVisible, s.visible) << s.key;
    EXPECT_EQ(trainer->View().PanelMainVisible, !s.visible) << s.key;
    EXPECT_EQ(trainer->View().PageControlHistory, s.page) << s.key;
  }
  // On the panel only Enter, Esc, F1 and F2 count.
  trainer->FormKeyUp(vk::kF2);
  trainer->FormKeyUp(vk::kF5);
  // F5 has no effect while the panel is open, so the layout keeps its value 1.
  EXPECT_EQ(trainer->Settings().WindowsLayout(), 1);
  // Enter closes the panel and goes straight into a test.
  trainer->FormKeyUp(vk::kReturn);
  EXPECT_FALSE(trainer->View().PanelTestResultVisible);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test);
}

TEST_F(TrainerTest, ATestOfACodingRuleUnitIsRecordedUnderItsVariant) {
  StartLearning(UnitsWithHistories());
  trainer->TimerClockTimer();
  trainer->FormKeyUp(vk::kReturn);
  ASSERT_EQ(U(trainer->View().LabelLibName), "一基根字　");
  // The variant has one item, and a small unit is tested twice over, so two right answers complete
  // the pass. Without a failure there is no retest and the result panel opens at once.
  AnswerRight(1000);
  AnswerRight(1000);
  EXPECT_TRUE(trainer->View().PanelTestResultVisible);
  const pugi::xml_node variant = trainer->Records().Record();
  EXPECT_EQ(U(variant.attribute("LibName").value()), "一基根字　");
  // The record came with one test; the new one becomes number 2, is listed after the old report
  // and adds a third point to the two in the series.
  EXPECT_STREQ(variant.attribute("TestCount").value(), "2");
  const std::string history = U(trainer->View().RichEditTestHistory);
  EXPECT_EQ(history.substr(0, history.find("\r\n")), "测试记录");
  EXPECT_NE(history.find("本次记录：\r\n　　学习单元：一基根字　      \t"), std::string::npos)
      << history;
  EXPECT_NE(history.find("测试时间：2024-05-01 10:00"), std::string::npos);
  EXPECT_NE(history.find("测试编号：2 "), std::string::npos);
  EXPECT_EQ(trainer->View().Series1.size(), 3u);
}

}  // namespace
}  // namespace zm::trainer::test
