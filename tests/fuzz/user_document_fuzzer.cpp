// The learner's document as rootdrill meets it: the input is the document's plain text, stored
// scrambled as users/user0.dat. The trainer starts on it, opens every library the document
// defines, trains (before and after the settings panel) and tests each with right, wrong and
// hinted answers, shows its test history and clears it, lets the clock save, and quits. A
// document that loaded whole must be saved whole, as it was in memory, so that the next start
// loads it; one that did not load is never written.

#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/trainer_session.h"
#include "trainer/core/document_attributes.h"

namespace {

using zm::trainer::Trainer;
namespace vk = zm::vk;

// Bounds that keep one run to milliseconds whatever the document holds.
constexpr std::size_t kMaxLibraries = 24;
constexpr std::int32_t kTrainingAnswers = 30;
constexpr std::int32_t kTestAnswers = 30;

// The names of the libraries the document defines, in its order, copied before the drill
// changes the tree.
std::vector<std::string> LibraryNames(pugi::xml_node libs) {
  std::vector<std::string> names;
  for (pugi::xml_node lib = libs.first_child(); lib && names.size() < kMaxLibraries;
       lib = lib.next_sibling()) {
    if (const pugi::xml_attribute name = lib.attribute("LibName")) names.emplace_back(name.value());
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = zm::fuzz::EmptyWorkFolder();
  zm::fuzz::PutScrambledFile(folder / "users" / "user0.dat", zm::fuzz::InputText(data, size));

  zm::fuzz::TrainerSession session(folder);
  if (session.trainer().DocumentUsable()) {
    for (const std::string& name : LibraryNames(session.trainer().Records().Libs())) {
      session.Handle([&](Trainer& t) {
        t.Records().Status().attribute("LibName").set_value(name.c_str());
        t.RefreshStatusLabels();
        t.ApplySelectedLibrary();
      });
      session.AnswerWhilePassRuns(kTrainingAnswers);
      // The settings panel, confirmed as it opens, starts training afresh; F5 changes the layout.
      session.Handle([](Trainer& t) {
        t.SpeedButtonSetupClick();
        t.SpeedButton3Click();
        t.FormKeyUp(vk::kF5);
      });
      session.AnswerWhilePassRuns(kTrainingAnswers);
      session.Handle([](Trainer& t) { t.FormKeyUp(vk::kReturn); });
      session.AnswerWhilePassRuns(kTestAnswers);
      // The result panel with its buttons (the clearing asked about is confirmed), then the
      // clock's automatic save of the changes so far.
      session.Handle([](Trainer& t) {
        t.FormKeyUp(vk::kF1);
        t.SpeedButtonStatusClick();
        t.SpeedButtonShowHitSpeedClick();
        t.SpeedButton7Click();
        t.FormKeyUp(vk::kF2);
        t.FormKeyUp(vk::kEscape);
        for (int tick = 0; tick <= 600; ++tick) t.TimerClockTimer();  // five minutes without a key
      });
    }
  }
  session.QuitAndCheckReload();
  return 0;
}
