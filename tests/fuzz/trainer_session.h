#pragma once
// A trainer over the learner's document in the fuzz folder, with a recording host, a fixed clock
// and a fixed-seed generator, driven as a learner drives the main window.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "tests/trainer/recording_host.h"
#include "trainer/core/document_error.h"
#include "trainer/core/trainer.h"

namespace zm::fuzz {

class TrainerSession {
 public:
  // Starts as the main window does: the document at folder/users/user0.dat is loaded.
  explicit TrainerSession(const std::filesystem::path& folder);

  trainer::Trainer& trainer() { return *trainer_; }

  // Runs one of the window's handlers. Like the window, a damaged document's message is shown
  // and the learner carries on; any other exception is a fault and ends the run.
  template <typename Step>
  void Handle(Step&& step) {
    try {
      step(*trainer_);
    } catch (const trainer::DocumentError&) {
    }
  }

  // Answers the shown items while a pass presents them, at most `answers` times: mostly right
  // with the first code, sometimes wrong, sometimes by asking for the hint.
  void AnswerWhilePassRuns(std::int32_t answers);

  // Quits as the window does. A document that loaded whole and was saved must be on disk as it
  // was in memory and load whole at the next start; one that did not load is left as it was.
  void QuitAndCheckReload();

 private:
  void Answer(std::int32_t step);
  void TypeKey(char c);

  std::filesystem::path folder_;
  trainer::test::RecordingHost host_;
  trainer::test::FixedClock clock_;
  trainer::SeededRandom random_;
  std::unique_ptr<trainer::Trainer> trainer_;
};

}  // namespace zm::fuzz
