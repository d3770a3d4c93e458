#pragma once
// A trainer on a learner's document written in the test, with a fixed clock and generator and
// a host that records what the window would have done.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "tests/support/test_support.h"
#include "tests/trainer/recording_host.h"
#include "trainer/core/library_buttons.h"
#include "trainer/core/trainer.h"

namespace zm::trainer::test {

using zm::test::G;

// One item element; t is the stored time in hexadecimal.
inline std::string Item(const std::string& c, const std::string& m, const std::string& t = "BB8") {
  return "<I c=\"" + c + "\" m=\"" + m + "\" t=\"" + t + "\"/>";
}

inline std::string Library(const std::string& name, int libNo, const std::string& items,
                           const std::string& extra = "Used=\"1\"") {
  return "<Lib LibName=\"" + name + "\" LibNo=\"" + std::to_string(libNo) + "\" " + extra + ">" +
         items + "</Lib>";
}

struct DocumentParts {
  std::string rootAttributes =
      "StatusName=\"Train\" Score=\"100\" Date=\"2024-05-01\" HotKey=\"120\" ShowSimilarRoot=\"0\" "
      "WindowsLayout=\"1\" AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"1\"";
  std::string libs;
  std::string status = "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"/>";
};

// The status naming `unit` with a record of it that has no figures yet: `counters` are the
// record's test and round attributes, `tests` its test elements.
inline std::string StatusWithRecord(const std::string& unit, const std::string& counters,
                                    const std::string& tests = "") {
  return "<Train LibName=\"" + unit + "\" TotalTime=\"0\" Grade=\"0\"><Lib LibName=\"" + unit +
         "\" UnitTime=\"0\" RecordSpeed=\"0\" Score=\"0\" WrongCount=\"0\" RightCount=\"0\" " +
         counters + ">" + tests + "</Lib></Train>";
}

// A record whose ten report slots are all used, the last written being the tenth.
inline const std::string kTenTestsCounters =
    "TestCount=\"10\" LastSavePos=\"10\" RoundCount=\"1\" TailTrainMaxTimes=\"3\"";

// The status naming `unit`, whose record asks for training passes of `passSize` presentations.
inline std::string StatusWithPassSize(const std::string& unit, int passSize) {
  return StatusWithRecord(
      unit,
      "TestCount=\"0\" LastSavePos=\"0\" RoundCount=\"1\" TailTrainMaxTimes=\"3\" "
      "TailTrainItemsCount=\"" +
          std::to_string(passSize) + "\"");
}

inline std::string DocumentXml(const DocumentParts& parts) {
  return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<User " + parts.rootAttributes +
         "><Libs>" + parts.libs + "</Libs>" + parts.status + "</User>";
}

class TrainerTest : public ::testing::Test {
 protected:
  std::filesystem::path DocumentPath() const { return dir.path() / "users" / "user0.dat"; }

  void WriteDocument(const std::string& utf8Xml) {
    std::filesystem::create_directories(dir.path() / "users");
    ScramblerState state;
    ASSERT_TRUE(WriteScrambled(state, DocumentPath(), G(utf8Xml)));
  }

  // Creates the trainer as the main window does, on the document given.
  void Start(const DocumentParts& parts) { StartWith(DocumentXml(parts)); }
  void StartWith(const std::string& utf8Xml) {
    WriteDocument(utf8Xml);
    Create();
  }
  void Create() {
    trainer = std::make_unique<Trainer>(host, clock, random,
                                        FoldersBesideProgram(dir.path(), dir.path()));
    trainer->SetCodeTable(&codes);
    trainer->FormCreate();
  }
  // The launcher's start: the unit named in the document is opened and a pass begins.
  void StartLearning(const DocumentParts& parts) {
    Start(parts);
    ASSERT_TRUE(trainer->ApplySelectedLibrary());
  }

  // The document as it is now on disk, in UTF-8.
  std::string SavedDocument() const {
    ScramblerState state;
    return U(ReadScrambled(state, DocumentPath()).value_or(""));
  }

  // Types text into the answer box one key at a time, as the window hands each release over.
  void Type(std::string_view letters) {
    for (const char c : letters) {
      trainer->SetInputText(trainer->View().EditInput + c);
      const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      trainer->FormKeyUp(upper);
    }
  }
  void TypeSpace() {
    trainer->SetInputText(trainer->View().EditInput + " ");
    trainer->FormKeyUp(vk::kSpace);
  }
  // Types a command into the answer box and releases Enter.
  void Command(const std::string& utf8) {
    trainer->SetInputText(G(utf8));
    trainer->FormKeyUp(vk::kReturn);
  }
  // Answers the shown item with its first code after `ms` milliseconds.
  void AnswerRight(std::int64_t ms) {
    clock.Advance(ms);
    const std::string expected = trainer->View().EditM;
    Type(expected.substr(0, expected.find(' ')));
    // Not judged yet (a short code, or one of several): Space confirms it.
    if (!trainer->View().EditInput.empty()) TypeSpace();
  }

  // The unit the status names, as the unit label shows it after the status labels are read.
  void NameUnitInStatus(const std::string& name) {
    trainer->Records().Status().attribute("LibName").set_value(name.c_str());
    trainer->RefreshStatusLabels();
  }

  // Changes to the document without an answer: F5 turns the window to its next layout.
  void MakeChanges(int count) {
    for (int i = 0; i < count; ++i) trainer->CycleWindowLayout();
  }

  std::string ShownItem() const { return U(trainer->View().RichEditC); }
  // The help the library panel shows beside the unit's button once the learner picks it.
  std::string HelpShownFor(const char* unit) {
    trainer->FocusMoved(TextFocus::Elsewhere);
    trainer->RadioButton0Click(FindLibraryButton(G(unit)));
    return U(trainer->View().MemoHelp);
  }

  zm::test::TempDir dir;
  RecordingHost host;
  FixedClock clock;
  ScriptedRandom random;
  CodeTable codes;
  std::unique_ptr<Trainer> trainer;
};

}  // namespace zm::trainer::test
