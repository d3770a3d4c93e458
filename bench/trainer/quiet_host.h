#pragma once
// What the trainer's benchmarks run the core with: a host that shows nothing and answers every
// message box with OK, handing the judged answers to a progress store when given one, and a
// clock whose every monotonic reading is 700 ms after the one before, so every answer is timed.

#include <cstdint>

#include "progress/progress_store.h"
#include "trainer/core/trainer_clock.h"
#include "trainer/core/trainer_host.h"

namespace zm::trainer::bench {

class QuietHost : public TrainerHost {
 public:
  explicit QuietHost(progress::ProgressStore* store = nullptr) : store_(store) {}
  MessageResult ShowMessageBox(std::string_view, MessageButtons) override {
    return MessageResult::Ok;
  }
  void ShowPlainMessage(std::string_view) override {}
  void FocusInput() override {}
  void ArrangeWindow() override {}
  void StartPromptTimer() override {}
  void RestartPromptTimer() override {}
  void StopPromptTimer() override {}
  bool RegisterShowHideHotKey() override { return true; }
  void UnregisterShowHideHotKey() override {}
  void ShowHelpWindow() override {}
  void ShowAboutBox() override {}
  void AnswerJudged(const progress::Answer& answer) override {
    if (store_ != nullptr) store_->Record(answer);
  }

 private:
  progress::ProgressStore* store_;
};

class SteppingClock : public TrainerClock {
 public:
  LocalNow Now() const override { return {"2024-05-01", 36000000}; }
  std::int64_t MonotonicMs() const override { return now_ += 700; }

 private:
  mutable std::int64_t now_ = 0;
};

}  // namespace zm::trainer::bench
