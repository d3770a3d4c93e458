// The speed figures of the drill on their own: the average of a pass, the best window of 20
// positions, and which figures each start clears.

#include "trainer/core/speed_figures.h"

#include <gtest/gtest.h>

namespace zm::trainer {
namespace {

// Answers positions first..last of a pass, each worth one character and taking ms.
void Answer(SpeedFigures& figures, int first, int last, int ms) {
  for (int pos = first; pos <= last; ++pos) {
    figures.CountTimedAnswer(ms, 1);
    figures.CloseWindowAt(pos);
  }
}

TEST(SpeedFiguresTest, AverageIsCharactersPerMinuteOfThePass) {
  SpeedFigures figures;
  figures.StartRun();
  figures.StartPass();
  EXPECT_EQ(figures.AverageSpeed(), 0) << "no time to divide by yet";
  figures.CountTimedAnswer(0, 1);
  EXPECT_EQ(figures.AverageSpeed(), 0) << "an instant answer leaves no time either";
  figures.CountTimedAnswer(1500, 2);
  figures.CountTimedAnswer(1000, 1);
  EXPECT_EQ(figures.AverageSpeed(), 96) << "4 characters in 2.5 s";
  EXPECT_EQ(figures.ThisTimeMs(), 2500);

  // The next pass averages afresh; this time runs on until training or a test starts it anew.
  figures.CountError();
  figures.StartPass();
  EXPECT_EQ(figures.AverageSpeed(), 0);
  EXPECT_EQ(figures.ErrorCount(), 0);
  figures.CountTimedAnswer(2000, 3);
  EXPECT_EQ(figures.AverageSpeed(), 90);
  EXPECT_EQ(figures.ThisTimeMs(), 4500);
  figures.StartThisTime();
  EXPECT_EQ(figures.ThisTimeMs(), 0);
}

TEST(SpeedFiguresTest, BestSpeedIsTheFastestWindowOfTwentyPositions) {
  SpeedFigures figures;
  figures.StartRun();
  figures.StartPass();
  Answer(figures, 0, 0, 300);
  EXPECT_EQ(figures.BestSpeed(), 0) << "position 0 closes the window the run opened";
  Answer(figures, 1, 19, 500);
  EXPECT_EQ(figures.BestSpeed(), 0) << "the first real window is still open";
  Answer(figures, 20, 20, 500);
  EXPECT_EQ(figures.BestSpeed(), 120) << "20 characters in 10 s";
  Answer(figures, 21, 40, 1000);
  EXPECT_EQ(figures.BestSpeed(), 120) << "a slower window keeps the best";
  Answer(figures, 41, 60, 250);
  EXPECT_EQ(figures.BestSpeed(), 240);
  // Untimed answers move the window on: these 20 positions hold 10 timed answers.
  for (int pos = 61; pos <= 80; ++pos) {
    if (pos % 2 == 0) figures.CountTimedAnswer(100, 1);
    figures.CloseWindowAt(pos);
  }
  EXPECT_EQ(figures.BestSpeed(), 600) << "10 characters in 1 s";

  figures.StartRun();
  Answer(figures, 0, 20, 100);
  EXPECT_EQ(figures.BestSpeed(), 600) << "a new run forgets the old best";
}

// The best speed is the fastest window's own characters over its own time: it never falls
// within a run, and neither a window of words nor one without a timed answer throws it off.
TEST(SpeedFiguresTest, BestSpeedNeverFallsAndFollowsTheFastestWindow) {
  struct Window {
    int chars;  // characters of each timed answer
    int ms;     // time of each timed answer
    int timed;  // timed answers among the window's 20 positions
    int best;   // the best speed once the window closes
    const char* why;
  };
  const Window windows[] = {
      {5, 3000, 10, 100, "50 characters in 30 s"},
      {2, 1250, 20, 100, "40 characters in 25 s are slower and leave the best alone"},
      {3, 1750, 20, 102, "60 characters in 35 s beat it, though their window is not the shortest"},
      {1, 0, 0, 102, "a window of answers over 20 s each measures nothing"},
      {1, 250, 20, 240, "and the next fast window still counts"},
  };
  SpeedFigures figures;
  figures.StartRun();
  figures.StartPass();
  figures.CloseWindowAt(0);
  int pos = 1;
  for (const Window& w : windows) {
    for (int i = 0; i < SpeedFigures::WindowPositions; ++i, ++pos) {
      if (i < w.timed) figures.CountTimedAnswer(w.ms, w.chars);
      figures.CloseWindowAt(pos);
    }
    EXPECT_EQ(figures.BestSpeed(), w.best) << w.why;
  }
}

TEST(SpeedFiguresTest, MeasuresCarryWhatTheTestReportNeeds) {
  SpeedFigures figures;
  figures.StartRun();
  figures.CountKey();
  figures.StartPass();
  Answer(figures, 0, 20, 1000);
  figures.CountError();
  figures.CountError();
  figures.CountKey();
  const TestMeasures m = figures.Measures(1234, 21);
  EXPECT_EQ(m.TestStartMs, 1234);
  EXPECT_EQ(m.PassLength, 21);
  EXPECT_EQ(m.CharsRight, 21);
  EXPECT_EQ(m.ErrorCount, 2);
  EXPECT_EQ(m.BestSpeed, 60);
  EXPECT_EQ(m.KeyCount, 2) << "keys count over the run, not the pass";

  figures.StartRun();
  EXPECT_EQ(figures.KeyCount(), 0);
  EXPECT_EQ(figures.BestSpeed(), 0);
  EXPECT_EQ(figures.ErrorCount(), 2) << "errors belong to the pass";
}

}  // namespace
}  // namespace zm::trainer
