// The unit test's own account: its size, its retests, the pieces of its text as answers mark
// them off, and when the test pane turns a page.

#include "trainer/core/unit_exam.h"

#include <gtest/gtest.h>

namespace zm::trainer {
namespace {

TEST(UnitExamTest, SizeFollowsTheUnitOrTheAskedSize) {
  struct Case {
    int items, asked, expected;
  };
  const Case cases[] = {{0, -1, 0},     {30, -1, 60},   {49, -1, 98},   {50, -1, 50},
                        {399, -1, 399}, {400, -1, 300}, {450, -1, 300}, {450, 25, 25},
                        {30, 100, 100}, {30, 5, 5}};
  for (const Case& c : cases) {
    UnitExam exam;
    exam.AskSize(c.asked);
    EXPECT_EQ(exam.SizeFor(c.items), c.expected) << c.items << " items, asked " << c.asked;
  }
}

TEST(UnitExamTest, FailuresAreRetestedUntilAPassHasNone) {
  UnitExam exam;
  exam.AskSize(40);
  EXPECT_EQ(exam.BeginPass(40), 40);
  EXPECT_FALSE(exam.RetestPending());
  EXPECT_TRUE(exam.IsFullPass(40));
  EXPECT_TRUE(exam.EndPass(3)) << "three failures are tested again";
  EXPECT_FALSE(exam.Finished());

  EXPECT_EQ(exam.BeginPass(40), 3) << "the retest presents the failed items only";
  EXPECT_TRUE(exam.RetestPending());
  EXPECT_FALSE(exam.IsFullPass(3)) << "a retest is not recorded";
  EXPECT_TRUE(exam.EndPass(1));
  EXPECT_EQ(exam.BeginPass(40), 1);
  EXPECT_FALSE(exam.EndPass(0));
  EXPECT_TRUE(exam.Finished());
  EXPECT_FALSE(exam.RetestPending());
  EXPECT_EQ(exam.BeginPass(40), 40) << "the next test is full again";
  exam.CloseReport();
  EXPECT_FALSE(exam.Finished());

  // Opening another unit in the middle of a retest forgets it, and the asked size.
  EXPECT_TRUE(exam.EndPass(2));
  exam.BeginPass(40);
  exam.Forget();
  EXPECT_FALSE(exam.RetestPending());
  EXPECT_EQ(exam.BeginPass(40), 40);
  EXPECT_EQ(exam.AskedSize(), -1);
}

TEST(UnitExamTest, AnswersMarkOffTheirPiecesWithTheSeparator) {
  UnitExam exam;
  exam.BeginPass(3);
  EXPECT_FALSE(exam.HasText());
  const std::string text = exam.LayOutText({"ab", "", "cde"}, "--", 500);
  EXPECT_EQ(text, "ab----cde--");
  EXPECT_TRUE(exam.HasText());
  EXPECT_EQ(exam.StartMs(), 500);

  struct Step {
    int passPos;
    bool failed;
    int pos, length, next;
  };
  const Step steps[] = {{0, false, 0, 4, 4}, {1, true, 4, 2, 6}, {2, false, 6, 5, 11}};
  for (const Step& s : steps) {
    const std::optional<TestMark> mark = exam.MarkAnswer(s.passPos, s.failed);
    ASSERT_TRUE(mark.has_value()) << s.passPos;
    EXPECT_EQ(mark->pos, s.pos) << s.passPos;
    EXPECT_EQ(mark->length, s.length) << s.passPos;
    EXPECT_EQ(mark->failed, s.failed) << s.passPos;
    EXPECT_EQ(exam.CaretPos(), s.pos) << "the caret stays at the start of the piece answered";
    EXPECT_EQ(exam.NextPiecePos(), s.next);
  }
  EXPECT_FALSE(exam.MarkAnswer(3, false).has_value()) << "no piece beyond the pass";
  EXPECT_FALSE(exam.MarkAnswer(-1, false).has_value());
  EXPECT_EQ(exam.NextPiecePos(), 11);

  // The next pass begins at the text's start again.
  exam.BeginPass(1);
  exam.LayOutText({"x"}, " ", 900);
  EXPECT_EQ(exam.NextPiecePos(), 0);
  EXPECT_EQ(exam.CaretPos(), 0);
}

TEST(UnitExamTest, PaneTurnsOnceOnTheLastLineOfEachPage) {
  UnitExam exam;
  exam.LayOutText({"a"}, " ", 0);
  // Pages of 5 lines: the last line of one page (4, 8, ...) is the first of the next.
  struct Step {
    int caretLine;
    bool turns;
  };
  const Step steps[] = {{0, false}, {3, false}, {4, true},  {4, false}, {5, false},
                        {8, true},  {8, false}, {9, false}, {12, true}};
  for (const Step& s : steps)
    EXPECT_EQ(exam.TurnsPageAt(s.caretLine, 5), s.turns) << "line " << s.caretLine;

  // A new text starts on the first page, whose turning line may come again at once.
  exam.TurnsPageAt(4, 5);
  exam.LayOutText({"a"}, " ", 0);
  EXPECT_TRUE(exam.TurnsPageAt(4, 5));
}

}  // namespace
}  // namespace zm::trainer
