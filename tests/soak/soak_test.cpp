// A long run of the trainer core on the default learner's document: every unit of the library
// panel in turn, training rounds, the automatic tests with their retests and the test history,
// the clock saving as it does, with a fixed clock and generator. Afterwards the document on
// disk must be what was in memory, the history of every unit must keep its designed shape,
// and the process must not have grown with the number of answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "common/code_table.h"
#include "common/cp936_text.h"
#include "tests/support/test_support.h"
#include "tests/trainer/recording_host.h"
#include "trainer/core/document_attributes.h"
#include "trainer/core/library_buttons.h"
#include "trainer/core/trainer.h"

namespace zm::trainer::test {
namespace {

constexpr std::int64_t kAnswers = 100000;
// A visit to a unit lasts at least this many answers and until a test of it has ended.
constexpr std::int64_t kVisitAnswers = 300;
constexpr std::int64_t kTickMs = 500;
// Resident memory may grow after the warm-up by what the newly answered items take in the
// document (their r and w attributes), and by this much besides.
constexpr std::int64_t kNewItemAllowanceBytes = 256;
constexpr std::int64_t kMemorySlackBytes = 2 << 20;

// A line of /proc/self/status ("VmRSS", "VmHWM") in bytes.
std::int64_t ProcessStatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1)) * 1024;
  }
  return -1;
}

// Items of the whole document that have been shown at least once (they carry `r`).
std::int64_t ShownItems(pugi::xml_node libs) {
  std::int64_t shown = 0;
  for (const pugi::xml_node lib : libs.children("Lib")) {
    for (const pugi::xml_node item : lib.children()) shown += item.attribute("r") ? 1 : 0;
  }
  return shown;
}

struct SoakFigures {
  std::int64_t answers = 0;
  std::int64_t wrongAnswers = 0;
  std::int64_t hints = 0;
  std::int64_t saves = 0;
  std::int64_t testsEnded = 0;  // tests whose retests are done and whose history was shown
  std::int64_t unitVisits = 0;
};

class Soak {
 public:
  Soak(const std::filesystem::path& programFolder, const std::filesystem::path& folder)
      : random_(20240501) {
    ScramblerState state;
    codes_.LoadCodeTable(state, programFolder);
    trainer_ =
        std::make_unique<Trainer>(host_, clock_, random_, FoldersBesideProgram(folder, folder));
    trainer_->SetCodeTable(&codes_);
    trainer_->FormCreate();
  }

  Trainer& trainer() { return *trainer_; }
  const RecordingHost& host() const { return host_; }
  const SoakFigures& figures() const { return figures_; }

  // Chooses the unit on the library panel and starts training it, as the learner does.
  void OpenUnit(std::int32_t button) {
    Trainer& t = *trainer_;
    t.OpenLibraryPanel();
    t.RadioButton0Click(button);
    Saving([&] { t.SpeedButtonOkClick(); });
    ++figures_.unitVisits;
  }

  // Answers in the open unit until it has had `answers` and a test of it has ended.
  void Visit(std::int64_t answers) {
    const std::int64_t until = figures_.answers + answers;
    const std::int64_t testsBefore = figures_.testsEnded;
    while (figures_.answers < until || figures_.testsEnded == testsBefore) {
      Trainer& t = *trainer_;
      if (t.View().PanelTestResultVisible) {
        // The history after a test: Esc goes back to training.
        ++figures_.testsEnded;
        Key(vk::kEscape);
        if (!t.PassRunning()) t.SpeedButtonTrainClick();
      }
      ASSERT_TRUE(t.PassRunning()) << U(t.View().LabelLibName);
      ASSERT_FALSE(TrimBlanks(t.View().EditM).empty())
          << "an item without a code: " << U(t.View().RichEditC);
      AnswerOnce();
    }
  }

  // The learner leaves the keyboard for five minutes: the clock saves pending changes.
  void Pause() {
    for (int tick = 0; tick < 601; ++tick) Tick();
  }

 private:
  void AnswerOnce() {
    const auto roll = decisions_() % 100;
    // Mostly quick answers; now and then one too slow to be timed.
    clock_.Advance(decisions_() % 500 == 0 ? 25000 : 200 + decisions_() % 1800);
    const std::string expected = trainer_->View().EditM;
    const std::string code = expected.substr(0, expected.find(' '));
    if (roll < 3) {
      ++figures_.wrongAnswers;
      ++figures_.answers;
      Answer(WrongCode(code, expected));
      clock_.Advance(300 + decisions_() % 700);
    } else if (roll < 4) {
      ++figures_.hints;
      Key(vk::kSpace);  // Space on an empty answer box shows the hint
    }
    ++figures_.answers;
    Answer(code);
  }

  // Types the code letter by letter; a short code that is not judged yet is confirmed with
  // Space, as the learner does.
  void Answer(const std::string& code) {
    Trainer& t = *trainer_;
    for (const char c : code) {
      t.SetInputText(t.View().EditInput + c);
      Key(static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c))));
    }
    if (!t.View().EditInput.empty()) {
      t.SetInputText(t.View().EditInput + " ");
      Key(vk::kSpace);
    }
  }

  // A code of the same length that is none of the expected ones.
  static std::string WrongCode(std::string code, const std::string& expected) {
    const std::string codes = " " + expected + " ";
    do {
      for (char& c : code) c = c == 'z' ? 'a' : c == 'Z' ? 'A' : static_cast<char>(c + 1);
    } while (codes.find(" " + code + " ") != std::string::npos);
    return code;
  }

  // A key release, and the clock ticks that fell due while the learner typed.
  void Key(std::int32_t key) {
    trainer_->FormKeyUp(key);
    while (clock_.monotonic - lastTickMs_ >= kTickMs) {
      lastTickMs_ += kTickMs;
      Saving([&] { trainer_->TimerClockTimer(); });
    }
  }

  void Tick() {
    clock_.Advance(kTickMs);
    lastTickMs_ += kTickMs;
    Saving([&] { trainer_->TimerClockTimer(); });
  }

  // Runs an operation that may save, and counts the save when it happened.
  template <typename Operation>
  void Saving(Operation operation) {
    const bool pending = trainer_->Changes().Count() > 0;
    operation();
    if (pending && trainer_->Changes().Count() == 0) ++figures_.saves;
  }

  RecordingHost host_;
  FixedClock clock_;
  SeededRandom random_;
  std::mt19937 decisions_{7};
  CodeTable codes_;
  std::unique_ptr<Trainer> trainer_;
  std::int64_t lastTickMs_ = clock_.monotonic;
  SoakFigures figures_;
};

// The test history of one record keeps its designed shape: no children before the first test,
// then exactly eleven, the series growing by 12 bytes per test and the ten report slots
// holding the latest reports as a ring.
void ExpectHistoryShape(pugi::xml_node record) {
  const std::string name = U(record.attribute("LibName").value());
  const std::int32_t tests = RequiredInt(record, "TestCount");
  const auto children = static_cast<std::int32_t>(std::distance(record.begin(), record.end()));
  if (tests == 0) {
    EXPECT_EQ(children, 0) << name;
    return;
  }
  ASSERT_EQ(children, 11) << name;
  const pugi::xml_node series = record.first_child();
  EXPECT_EQ(std::string_view(series.text().get()).size(), 12u * static_cast<std::size_t>(tests))
      << name;
  const std::int32_t last = RequiredInt(record, "LastSavePos");
  EXPECT_EQ(last, (tests - 1) % 10 + 1) << name;
  std::int32_t slot = 0;
  for (pugi::xml_node report = series.next_sibling(); report; report = report.next_sibling()) {
    ++slot;
    // Slot `last` holds test `tests`, the slot before it test `tests` - 1, and so on round the
    // ring.
    const std::int32_t expectedNo = tests - (last - slot + 10) % 10;
    const std::int32_t no = RequiredInt(report, "No");
    if (expectedNo >= 1) {
      EXPECT_EQ(no, expectedNo) << name << " slot " << slot;
      EXPECT_FALSE(std::string_view(report.text().get()).empty()) << name << " slot " << slot;
      EXPECT_LE(std::string_view(report.text().get()).size(), 999u) << name << " slot " << slot;
    } else {
      EXPECT_EQ(no, -slot) << name << " slot " << slot;
    }
  }
}

TEST(Soak, AnswersAcrossAllUnitsKeepTheDocumentWholeAndTheMemoryFlat) {
  const std::filesystem::path programFolder = ZM_PROGRAM_DIR;
  zm::test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "users");
  std::filesystem::copy_file(programFolder / "users" / "user0.dat",
                             dir.path() / "users" / "user0.dat");
  const std::uintmax_t startSize = std::filesystem::file_size(dir.path() / "users" / "user0.dat");

  Soak soak(programFolder, dir.path());
  Trainer& t = soak.trainer();
  ASSERT_TRUE(t.DocumentUsable());
  const auto& buttons = LibraryButtons();

  // The warm-up: every unit once, so that every record, attribute and test variant exists.
  for (std::size_t b = 0; b < buttons.size(); ++b) {
    soak.OpenUnit(static_cast<std::int32_t>(b));
    ASSERT_FALSE(t.View().PanelSelectLibsVisible) << "no library " << U(buttons[b].caption);
    soak.Visit(kVisitAnswers);
    soak.Pause();
    if (HasFatalFailure()) return;
  }
  const std::int64_t warmAnswers = soak.figures().answers;
  const std::int64_t warmRss = ProcessStatusBytes("VmRSS");
  const std::int64_t warmPeak = ProcessStatusBytes("VmHWM");
  const std::int64_t warmShown = ShownItems(t.Records().Libs());

  for (std::size_t b = 0; soak.figures().answers < kAnswers; b = (b + 1) % buttons.size()) {
    soak.OpenUnit(static_cast<std::int32_t>(b));
    soak.Visit(std::min<std::int64_t>(kVisitAnswers, kAnswers - soak.figures().answers));
    soak.Pause();
    if (HasFatalFailure()) return;
  }
  const std::int64_t endRss = ProcessStatusBytes("VmRSS");
  const std::int64_t endPeak = ProcessStatusBytes("VmHWM");
  const std::int64_t newlyShown = ShownItems(t.Records().Libs()) - warmShown;

  // Quitting saves what is still pending; the file then reads back as the tree in memory.
  t.CycleWindowLayout();  // a change still pending
  t.SpeedButtonQuitClick();
  ASSERT_EQ(t.Changes().Count(), 0);
  EXPECT_TRUE(soak.host().messages.empty()) << soak.host().messages.front();
  UserDocument reloaded;
  ScramblerState state;
  ASSERT_EQ(reloaded.Load(state, dir.path() / "users" / "user0.dat"), DocumentLoad::Loaded);
  EXPECT_TRUE(reloaded.Serialise(false) == t.Document().Serialise(false))
      << "the saved document differs from memory";

  std::int64_t records = 0;
  std::int64_t tests = 0;
  std::int32_t mostTests = 0;  // of one record: above ten, its ring has come round
  for (const pugi::xml_node record : t.Records().Status().children("Lib")) {
    ExpectHistoryShape(record);
    ++records;
    tests += RequiredInt(record, "TestCount");
    mostTests = std::max(mostTests, RequiredInt(record, "TestCount"));
  }
  EXPECT_GT(mostTests, 10);
  EXPECT_GE(tests, static_cast<std::int64_t>(buttons.size()));

  // The file grows only by what the design adds: the r and w of answered items, each record's
  // eleven history elements with reports of at most 999 bytes, 12 bytes of series per test.
  const std::uintmax_t endSize = std::filesystem::file_size(dir.path() / "users" / "user0.dat");
  const std::int64_t items = static_cast<std::int64_t>(ShownItems(t.Records().Libs()));
  const std::int64_t sizeBound =
      static_cast<std::int64_t>(startSize) + items * 32 + records * (11 * 1100 + 400) + tests * 12;
  EXPECT_LE(static_cast<std::int64_t>(endSize), sizeBound);

  const SoakFigures& f = soak.figures();
  std::cout << "soak: " << f.answers << " judged answers (" << f.wrongAnswers << " wrong, "
            << f.hints << " after a hint) in " << f.unitVisits << " unit visits, " << f.testsEnded
            << " tests ended, " << tests << " recorded (at most " << mostTests
            << " in one record), " << f.saves << " saves\n"
            << "soak: document " << startSize << " -> " << endSize << " bytes (bound " << sizeBound
            << ")\n"
            << "soak: resident memory after the warm-up of " << warmAnswers << " answers "
            << warmRss / 1024 << " KiB (peak " << warmPeak / 1024 << " KiB), at the end "
            << endRss / 1024 << " KiB (peak " << endPeak / 1024 << " KiB); " << newlyShown
            << " items shown for the first time since the warm-up\n";

#ifdef ZM_SOAK_SANITIZED
  std::cout << "soak: resident memory is not compared in a sanitizer build, whose allocator holds "
               "freed memory\n";
#else
  // Memory grows by the items answered for the first time, never by the number of answers.
  EXPECT_LE(endRss - warmRss, newlyShown * kNewItemAllowanceBytes + kMemorySlackBytes);
#endif
}

}  // namespace
}  // namespace zm::trainer::test
