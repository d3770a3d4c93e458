#pragma once
// A trainer on a learner's document written in the test, with a fixed clock and generator and
// a host that records what the window would have done.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/scrambler.h"
#include "tests/support/test_support.h"
#include "trainer/core/trainer.h"

namespace zm::trainer::test {

using zm::test::G;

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
  bool EditLookupHasFocus() const override { return lookupHasFocus; }
  bool MemoHelpHasFocus() const override { return memoHelpHasFocus; }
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
  bool lookupHasFocus = false;
  bool promptRunning = false;
  bool memoHelpHasFocus = false;
  bool hotKeyTaken = false;  // another program holds the show/hide key
  bool hotKeyRegistered = false;
  int hotKeyRegistrations = 0;
  int helpWindowOpenings = 0;
  int aboutBoxOpenings = 0;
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

// One item element; t is the stored time in hexadecimal.
inline std::string Item(const std::string& c, const std::string& m, const std::string& t = "BB8") {
  return "<I c=\"" + c + "\" m=\"" + m + "\" t=\"" + t + "\"/>";
}

inline std::string Library(const std::string& name, int libNo, const std::string& items,
                           const std::string& extra = "Used=\"1\"") {
  return "<Lib LibName=\"" + name + "\" LibNo=\"" + std::to_string(libNo) + "\" " + extra + ">" + items + "</Lib>";
}

struct DocumentParts {
  std::string rootAttributes =
      "StatusName=\"Train\" Score=\"100\" Date=\"2024-05-01\" HotKey=\"120\" ShowSimilarRoot=\"0\" "
      "WindowsLayout=\"1\" AutoTailTrainCount=\"0\" ShowHitSpeed=\"1\" DisplayType=\"1\"";
  std::string libs;
  std::string status = "<Train LibName=\"笔画\" TotalTime=\"0\" Grade=\"0\"/>";
};

inline std::string DocumentXml(const DocumentParts& parts) {
  return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<User " + parts.rootAttributes + "><Libs>" + parts.libs +
         "</Libs>" + parts.status + "</User>";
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
    trainer = std::make_unique<Trainer>(host, clock, random, dir.path(), dir.path());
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
      trainer->SetInputText(trainer->view.EditInput + c);
      const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      trainer->FormKeyUp(upper);
    }
  }
  void TypeSpace() {
    trainer->SetInputText(trainer->view.EditInput + " ");
    trainer->FormKeyUp(vk::Space);
  }
  // Answers the shown item with its first code after `ms` milliseconds.
  void AnswerRight(std::int64_t ms) {
    clock.Advance(ms);
    const std::string expected = trainer->view.EditM;
    Type(expected.substr(0, expected.find(' ')));
    // Not judged yet (a short code, or one of several): Space confirms it.
    if (!trainer->view.EditInput.empty()) TypeSpace();
  }

  std::string ShownItem() const { return U(trainer->view.RichEditC); }

  zm::test::TempDir dir;
  RecordingHost host;
  FixedClock clock;
  ScriptedRandom random;
  CodeTable codes;
  std::unique_ptr<Trainer> trainer;
};

}  // namespace zm::trainer::test
