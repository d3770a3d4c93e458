// The unit test pass: its size, the test text and its pieces, marking, paging and retests.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/trainer/trainer_fixture.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/library_buttons.h"

namespace zm::trainer::test {
namespace {

// Items with their own four-letter code; item i has the stored time 100 + i, so the slowest
// come last in the library.
std::string Words(int count, const std::string& text = "") {
  std::string items;
  for (int i = 0; i < count; ++i) {
    items += Item(text.empty() ? "词" + std::to_string(i) : text, "abcd",
                  LowerHexText(static_cast<std::uint32_t>(100 + i)));
  }
  return items;
}

// A unit of ten roots with the code "a": its test has twenty presentations.
DocumentParts TenRoots() {
  std::string items;
  for (const char* root : {"一", "丨", "丿", "丶", "乙", "十", "厂", "匚", "卜", "冂"})
    items += Item(root, "a");
  DocumentParts parts;
  parts.libs = Library("笔画", 0, items);
  return parts;
}

std::vector<std::string> Pieces(const std::string& utf8Text) {
  std::vector<std::string> pieces;
  std::istringstream in(utf8Text);
  for (std::string piece; in >> piece;) pieces.push_back(piece);
  return pieces;
}

TEST_F(TrainerTest, TestSizeFollowsTheUnit) {
  struct Case {
    int items, expected;
  };
  const Case cases[] = {{30, 60},   {49, 98},   {50, 50},  {120, 120},
                        {399, 399}, {400, 300}, {450, 300}};
  for (const Case& c : cases) {
    DocumentParts parts;
    parts.libs = Library("笔画", 0, Words(c.items));
    StartLearning(parts);
    EXPECT_EQ(trainer->Pass().Items().TailTestItemsCount(), c.expected) << c.items << " items";
  }
}

TEST_F(TrainerTest, TestOfThirtyItemsListsThemTwiceInTheSameOrder) {
  DocumentParts parts;
  parts.libs = Library("二字词", 204, Words(30));
  parts.status = "<Train LibName=\"二字词\" TotalTime=\"0\" Grade=\"0\"/>";
  StartLearning(parts);
  random.script = {5, 0, 7};  // the shuffle swaps positions 0 and 5, then 2 and 9
  ASSERT_NE(trainer->View().LabelTestTime, "00:00:00");
  trainer->FormKeyUp(vk::kReturn);
  EXPECT_EQ(trainer->View().LabelTestTime, "00:00:00")
      << "the timer starts at once, not at the next tick";

  EXPECT_EQ(trainer->Pass().Items().PassLength(), 60);
  const std::vector<std::string> pieces = Pieces(U(trainer->View().RichEditTest));
  ASSERT_EQ(pieces.size(), 60u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(pieces[i], pieces[i + 30]) << i;
  // The slowest first (29, 28, ...), shuffled.
  EXPECT_EQ(pieces[0], "词24");
  EXPECT_EQ(pieces[1], "词28");
  EXPECT_EQ(pieces[2], "词20");
  EXPECT_EQ(pieces[9], "词27");
  EXPECT_EQ(std::set<std::string>(pieces.begin(), pieces.begin() + 30).size(), 30u);
  EXPECT_EQ(trainer->Exam().Separator(), " ");
  EXPECT_FALSE(trainer->View().RichEditTestRootFont);
  EXPECT_EQ(ShownItem(), pieces[0]) << "the presentations follow the text";
  EXPECT_TRUE(trainer->View().PanelTestVisible);
  EXPECT_EQ(trainer->View().InputPlace, DrillPlace::TestPane);
  EXPECT_EQ(trainer->View().PanelPage, "1/1");
  EXPECT_EQ(trainer->View().LabelRoundCount, "60/0/0");
}

TEST_F(TrainerTest, RootTestShowsOneRootOfEachItemAndNeverAParenthesis) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("（甲）乙", "a") + Item("丙", "b") + Item("（）", "c"));
  StartLearning(parts);
  // The shuffle draws three times and keeps the order; then one draw per root piece: the
  // first item draws "（", "）" and then "乙"; the item of parentheses draws nothing.
  random.script = {0, 0, 0, 0, 2, 3, 0, 1, 0};
  random.bounds.clear();
  trainer->FormKeyUp(vk::kReturn);

  EXPECT_EQ(U(trainer->View().RichEditTest), "乙 丙  甲 丙  ");
  EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{6, 5, 4, 4, 4, 4, 1, 4, 1}));
  EXPECT_TRUE(trainer->View().RichEditTestRootFont);
  EXPECT_EQ(ShownItem(), "（甲）乙") << "the item panel keeps the whole item";

  Type("a");
  Type("c");  // wrong
  const std::vector<TestMark>& marks = trainer->View().RichEditTestMarks;
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_TRUE(marks[1].failed) << "a wrong answer turns its piece red at once";
  EXPECT_TRUE(trainer->View().PanelMVisible) << "and shows the expected code";
  trainer->TimerPromptTimer();
  EXPECT_FALSE(trainer->View().PanelMVisible) << "for a moment";
  Type("b");
  Type("c");  // the empty piece: only its separator is marked
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(
      (std::vector<std::int32_t>{marks[0].pos, marks[0].length, marks[1].pos, marks[1].length,
                                 marks[2].pos, marks[2].length, marks[3].pos, marks[3].length}),
      (std::vector<std::int32_t>{0, 3, 3, 3, 3, 3, 6, 1}));
  EXPECT_FALSE(marks[0].failed);
  EXPECT_TRUE(marks[2].failed) << "the failed item stays red once answered";
  EXPECT_FALSE(marks[3].failed);
  EXPECT_EQ(trainer->Exam().NextPiecePos(), 7);
}

TEST_F(TrainerTest, LibraryPanelStartsATestOfTheChosenUnitsVariant) {
  DocumentParts parts;
  parts.libs = Library("笔画", 0, Item("一", "a")) + Library("一基根字", 10, Item("王", "c")) +
               Library("一基根字　", 10, Item("王", "c") + Item("不", "d"));
  StartLearning(parts);
  trainer->OpenLibraryPanel();
  trainer->RadioButton0Click(FindLibraryButton(G("一基根字")));
  trainer->SpeedButton1Click();
  EXPECT_FALSE(trainer->View().PanelSelectLibsVisible);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Test);
  EXPECT_EQ(U(trainer->View().LabelLibName), "一基根字　");
  EXPECT_EQ(U(trainer->View().LabelStatusName), "单元测试");
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 4);
  EXPECT_EQ(Pieces(U(trainer->View().RichEditTest)).size(), 4u);
  EXPECT_TRUE(trainer->View().PanelTestVisible);
}

TEST_F(TrainerTest, LongWordUnitsSeparateTheirPiecesWider) {
  const std::pair<int, const char*> cases[] = {
      {51, "　 "}, {206, "　 "}, {204, " "}, {24, " "}, {0, " "}};
  for (const auto& [libNo, separator] : cases) {
    DocumentParts parts;
    parts.libs = Library("笔画", libNo, Item("甲", "abcd") + Item("乙", "abcd", "BB7"));
    StartLearning(parts);
    random.script.clear();
    trainer->FormKeyUp(vk::kReturn);
    const std::string sep = separator;
    EXPECT_EQ(U(trainer->View().RichEditTest), "甲" + sep + "乙" + sep + "甲" + sep + "乙" + sep)
        << libNo;
  }
}

TEST_F(TrainerTest, FailedItemsAreRetestedUntilNoneFailsAndOnlyTheFullPassIsRecorded) {
  StartLearning(TenRoots());
  trainer->TimerClockTimer();
  trainer->FormKeyUp(vk::kReturn);
  ASSERT_EQ(trainer->Pass().Items().PassLength(), 20);
  for (int i = 0; i < 20; ++i) {
    if (i < 3) Type("b");
    // Draws that would mix the retest's items if it were shuffled.
    if (i == 19) random.script = {1, 1, 1, 1, 1, 1};
    AnswerRight(500);
  }
  const pugi::xml_node record = trainer->Records().Record();
  EXPECT_STREQ(record.attribute("TestCount").value(), "1");
  EXPECT_NE(U(record.child("Test").next_sibling().text().get()).find("测试数量：20"),
            std::string::npos);
  EXPECT_EQ(trainer->Exam().RetestCount(), 3);
  EXPECT_TRUE(trainer->Exam().RetestPending());
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 3);
  EXPECT_EQ(Pieces(U(trainer->View().RichEditTest)).size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(trainer->Pass().Items().PassOrder(k), k) << "the failed items, in index order";
  }
  EXPECT_FALSE(trainer->View().PanelTestResultVisible);

  Type("b");
  for (int i = 0; i < 3; ++i) AnswerRight(500);
  EXPECT_EQ(trainer->Exam().RetestCount(), 1);
  EXPECT_EQ(trainer->Pass().Items().PassLength(), 1);

  AnswerRight(500);
  EXPECT_EQ(trainer->Exam().RetestCount(), 0);
  EXPECT_FALSE(trainer->Exam().RetestPending());
  EXPECT_TRUE(trainer->View().PanelTestResultVisible)
      << "a pass without failures shows the history";
  EXPECT_FALSE(trainer->View().PanelMainVisible);
  EXPECT_STREQ(record.attribute("TestCount").value(), "1") << "retests are not recorded";
  EXPECT_EQ(std::string(record.child("Test").text().get()).size(), 12u)
      << "one group in the series entry";
  EXPECT_EQ(trainer->View().Series1.size(), 1u);

  // Esc returns to training with a full set of rounds.
  trainer->FormKeyUp(vk::kEscape);
  EXPECT_EQ(trainer->Pass().Mode(), PassMode::Training);
  EXPECT_FALSE(trainer->View().PanelTestResultVisible);
  EXPECT_EQ(trainer->View().InputPlace, DrillPlace::ItemPanel);
}

// A figure of a report, the number after its label.
int ReportFigure(const std::string& utf8Report, const std::string& label) {
  const std::size_t at = utf8Report.find(label);
  return at == std::string::npos ? -1 : std::stoi(utf8Report.substr(at + label.size()));
}

TEST_F(TrainerTest, AHintedTestItemTurnsRedAtOnceAndIsRetested) {
  StartLearning(TenRoots());
  trainer->FormKeyUp(vk::kReturn);
  ASSERT_EQ(trainer->Pass().Items().PassLength(), 20);
  const std::int32_t hinted = trainer->Pass().Items().PassOrder(0);
  TypeSpace();  // a hint instead of an answer
  ASSERT_EQ(trainer->View().RichEditTestMarks.size(), 1u);
  EXPECT_TRUE(trainer->View().RichEditTestMarks[0].failed);
  for (int i = 0; i < 20; ++i) AnswerRight(500);
  EXPECT_EQ(trainer->Exam().RetestCount(), 1) << "the hinted item is tested again";
  EXPECT_TRUE(trainer->Exam().RetestPending());
  EXPECT_EQ(trainer->Pass().Items().PassOrder(0), hinted);
  const std::string report =
      U(trainer->Records().Record().child("Test").next_sibling().text().get());
  EXPECT_EQ(ReportFigure(report, "测试成绩："), ReportFigure(report, "平均速度：") - 1)
      << "the hint costs the score a point, as an error does";

  // Back in training the test text stays as it was, whatever fails.
  trainer->FormKeyUp(vk::kEscape);
  const std::size_t marks = trainer->View().RichEditTestMarks.size();
  Type("z");
  TypeSpace();
  EXPECT_EQ(trainer->View().RichEditTestMarks.size(), marks);
}

TEST_F(TrainerTest, TheReportsBestSpeedIsNeverBelowItsAverage) {
  struct Case {
    const char* what;
    std::string record;  // attributes of the unit's record; empty: none yet
    int items;
    int trainingAnswers;  // answered in 200 ms each before the test
    std::int64_t firstAnswerMs;
    int best, average;
  };
  const Case cases[] = {
      // 29 answers in 54 s on average; positions 1 to 20 took 20 s.
      {"the first answer took 25 s", "", 15, 0, 25000, 60, 32},
      // A training pass of 25 fast answers before a test of ten, which has no complete window.
      {"no complete window",
       "TailTrainItemsCount=\"25\" TailTestItemsCount=\"10\" TailTrainMaxTimes=\"1\"", 25, 25, 1000,
       60, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string items;
    for (int i = 0; i < c.items; ++i) items += Item("x" + std::to_string(i), "a");
    DocumentParts parts;
    parts.libs = Library("笔画", 0, items);
    if (!c.record.empty()) {
      parts.status =
          "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"笔画\" "
          "UnitTime=\"0\" "
          "RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" RightCount=\"0\" TestCount=\"0\" "
          "LastSavePos=\"0\" RoundCount=\"1\" " +
          c.record + "/></Train>";
    }
    StartLearning(parts);
    for (int i = 0; i < c.trainingAnswers; ++i) AnswerRight(200);
    if (!trainer->Pass().Testing()) trainer->FormKeyUp(vk::kReturn);
    ASSERT_EQ(trainer->Pass().Mode(), PassMode::Test);
    const int passLength = trainer->Pass().Items().PassLength();
    AnswerRight(c.firstAnswerMs);
    for (int i = 1; i < passLength; ++i) AnswerRight(1000);
    const std::string report =
        U(trainer->Records().Record().child("Test").next_sibling().text().get());
    EXPECT_EQ(ReportFigure(report, "平均速度："), c.average) << report;
    EXPECT_EQ(ReportFigure(report, "最高速度："), c.best) << report;
  }
}

class TestPaneTest : public TrainerTest {
 protected:
  // A test of twenty words "词语" (40 pieces of 5 bytes with their separators) on a pane that
  // breaks its lines every `lineBytes` bytes and is `paneHeight` pixels high.
  void StartWordTest(std::int32_t lineBytes, std::int32_t paneHeight) {
    DocumentParts parts;
    parts.libs = Library("二字词", 204, Words(20, "词语"));
    parts.status = "<Train LibName=\"二字词\" TotalTime=\"0\" Grade=\"0\"/>";
    StartLearning(parts);
    host.testLineBytes = lineBytes;
    host.testPane.height = paneHeight;
    trainer->FormKeyUp(vk::kReturn);
  }
};

TEST_F(TestPaneTest, TurnsAPageWhenTheAnswersReachItsLastLine) {
  // Two pieces to a line; the pane shows three lines of 24-pixel text.
  StartWordTest(10, 109);
  EXPECT_EQ(trainer->View().PanelPage, "1/7") << "20 lines, 3 to a page";

  // After answer k the caret is at the start of piece k, on line k / 2.
  const std::pair<int, const char*> expected[] = {{0, "1/7"}, {0, "1/7"}, {0, "1/7"}, {0, "1/7"},
                                                  {2, "2/7"}, {2, "2/7"}, {2, "2/7"}, {2, "2/7"},
                                                  {4, "3/7"}, {4, "3/7"}};
  for (int k = 0; k < 10; ++k) {
    AnswerRight(500);
    EXPECT_EQ(trainer->View().RichEditTestTopLine, expected[k].first) << k;
    EXPECT_EQ(trainer->View().PanelPage, expected[k].second) << k;
  }
}

TEST_F(TestPaneTest, WithoutRoomForTwoLinesItNeverPages) {
  StartWordTest(5, 40);
  for (int k = 0; k < 10; ++k) AnswerRight(500);
  EXPECT_EQ(trainer->View().RichEditTestTopLine, 0);
  EXPECT_EQ(trainer->View().PanelPage, "1/41");
}

}  // namespace
}  // namespace zm::trainer::test
