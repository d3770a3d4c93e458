#pragma once
// A host that records what the trainer's window would have done, and a clock and generator
// that a test or a fuzz target fixes. No test framework is needed, so fuzz targets share it.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp936_text.h"
#include "trainer/core/trainer_clock.h"
#include "trainer/core/trainer_host.h"

namespace zm::trainer::test {

// UTF-8 for assertions on code page 936 texts.
inline std::string U(std::string_view cp936) { return Cp936ToUtf8(cp936); }

class RecordingHost : public TrainerHost {
 public:
  MessageResult ShowMessageBox(std::string_view text, MessageButtons) override {
    messages.push_back(U(text));
    return answer;
  }
  void ShowPlainMessage(std::string_view text) override { messages.push_back(U(text)); }
  void FocusInput() override {}
  void ArrangeWindow() override { ++arrangeCount; }
  void StartPromptTimer() override { promptRunning = true; }
  void RestartPromptTimer() override { promptRunning = true; }
  void StopPromptTimer() override { promptRunning = false; }
  bool RegisterShowHideHotKey() override {
    ++hotKeyRegistrations;
    hotKeyRegistered = !hotKeyTaken;
    return hotKeyRegistered;
  }
  void UnregisterShowHideHotKey() override { hotKeyRegistered = false; }
  void ShowHelpWindow() override { ++helpWindowOpenings; }
  void ShowAboutBox() override { ++aboutBoxOpenings; }
  void AnswerJudged(const progress::Answer& judged) override { answers.push_back(judged); }
  // As the store does, the answers are kept until the save.
  void SaveAnswers() override {
    answers.clear();
    ++answerSaves;
  }
  void ShowProgressPage() override { ++progressPageOpenings; }
  void ShowTypingWindow() override { ++typingWindowOpenings; }

  // The test pane breaks its text after every testLineBytes bytes; 0 keeps it on one line.
  TestPaneLayout MeasureTestPane(std::string_view text, std::int32_t caret) override {
    TestPaneLayout pane = testPane;
    if (testLineBytes > 0) {
      pane.caretLine = caret / testLineBytes;
      pane.lineCount = (static_cast<std::int32_t>(text.size()) + testLineBytes - 1) / testLineBytes;
    }
    return pane;
  }

  std::vector<std::string> messages;
  MessageResult answer = MessageResult::Ok;  // of every message box
  TestPaneLayout testPane;
  std::int32_t testLineBytes = 0;
  int arrangeCount = 0;
  bool promptRunning = false;
  bool hotKeyTaken = false;  // another program holds the show/hide key
  bool hotKeyRegistered = false;
  int hotKeyRegistrations = 0;
  int helpWindowOpenings = 0;
  int aboutBoxOpenings = 0;
  std::vector<progress::Answer> answers;  // judged since the last save, in order
  int answerSaves = 0;
  int progressPageOpenings = 0;
  int typingWindowOpenings = 0;
};

class FixedClock : public TrainerClock {
 public:
  LocalNow Now() const override { return now; }
  std::int64_t MonotonicMs() const override { return monotonic; }
  void Advance(std::int64_t ms) { monotonic += ms; }

  LocalNow now{"2024-05-01", 10 * 3600 * 1000};
  std::int64_t monotonic = 5'000'000;
};

// Draws the scripted values in turn (each reduced below its bound), then 0: with 0 the
// shuffle swaps nothing and the pass keeps the selection order.
class ScriptedRandom : public RandomSource {
 public:
  std::int32_t Below(std::int32_t n) override {
    bounds.push_back(n);
    if (n <= 0 || script.empty()) return 0;
    const std::int32_t value = script.front();
    script.pop_front();
    return value % n;
  }
  std::deque<std::int32_t> script;
  std::vector<std::int32_t> bounds;  // every n asked for
};

}  // namespace zm::trainer::test
