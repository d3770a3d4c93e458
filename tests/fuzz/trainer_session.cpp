#include "tests/fuzz/trainer_session.h"

#include <optional>
#include <string>

#include "common/atomic_file.h"
#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "tests/fuzz/fuzz_support.h"

namespace zm::fuzz {
namespace {

constexpr std::uint32_t kRandomSeed = 20240501;

// Units 20 to 199 take their expected codes from the dictionary.
const CodeTable& SmallCodeTable() {
  static const CodeTable table = [] {
    CodeTable codes;
    codes.LoadFromText(
        Utf8ToCp936("郑\tugy uagy\n码\tgxv gxvv\n郑码\tuggx\n学\tvw vdwy\n习\tyt\n学习\tvwyt\n"));
    return codes;
  }();
  return table;
}

}  // namespace

TrainerSession::TrainerSession(const std::filesystem::path& folder)
    : folder_(folder), random_(kRandomSeed) {
  // The learner answers Yes to every question the trainer asks.
  host_.answer = trainer::MessageResult::Yes;
  trainer_ = std::make_unique<trainer::Trainer>(host_, clock_, random_,
                                                FoldersBesideProgram(folder_, folder_));
  trainer_->SetCodeTable(&SmallCodeTable());
  trainer_->FormCreate();
}

void TrainerSession::TypeKey(char c) {
  // The window hands over each key release after the letter reached the answer box.
  trainer_->SetInputText(trainer_->View().EditInput + c);
  const char key = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  trainer_->FormKeyUp(static_cast<unsigned char>(key));
}

void TrainerSession::Answer(std::int32_t step) {
  clock_.Advance(600 + 350 * (step % 4));
  if (step % 11 == 10) {
    trainer_->FormKeyUp(vk::kDecimal);
    return;
  }
  const std::string& expected = trainer_->View().EditM;
  std::string typed = expected.substr(0, expected.find(' '));
  if (step % 7 == 6 || typed.empty()) typed = "zzzz";
  for (const char c : typed) TypeKey(c);
  // A short code, or one of several, waits for Space.
  if (!trainer_->View().EditInput.empty()) TypeKey(' ');
}

void TrainerSession::AnswerWhilePassRuns(std::int32_t answers) {
  for (std::int32_t step = 0; step < answers && trainer_->PassRunning(); ++step) {
    Handle([&](trainer::Trainer&) { Answer(step); });
  }
}

void TrainerSession::QuitAndCheckReload() {
  const std::filesystem::path path =
      trainer::UserDocumentPath(FoldersBesideProgram(folder_, folder_));
  const std::optional<std::string> before = ReadWholeFile(path);
  Handle([](trainer::Trainer& t) { t.SpeedButtonQuitClick(); });
  const std::optional<std::string> after = ReadWholeFile(path);
  if (!trainer_->DocumentUsable()) {
    ZM_FUZZ_EXPECT(after == before);
    return;
  }
  if (after == before) return;
  // The file holds the whole document as it was in memory, and the next start reads it whole.
  ScramblerState state;
  ZM_FUZZ_EXPECT(ReadScrambled(state, path) == trainer_->Document().Serialise(false));
  TrainerSession next(folder_);
  ZM_FUZZ_EXPECT(next.trainer().DocumentUsable());
}

}  // namespace zm::fuzz
