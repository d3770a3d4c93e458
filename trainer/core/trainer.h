#pragma once
// The trainer's state for the whole run and the operations on it, without any widget: the
// learner's document and its element references, the open library and its item table, the
// drill and pass figures, and what the main window shows (`view`). The main window turns its
// events into calls of these operations and renders `view` afterwards.
//
// The operations are spread over files by responsibility: the document (document_ops.cpp,
// unit_records_backup.cpp, unit_help.cpp), the libraries (libraries.cpp, library_panel.cpp,
// unit_records.cpp),
// the drill (drill.cpp, hints.cpp), passes (tail_training.cpp, exam_run.cpp), the keys
// (key_dispatch.cpp) and the window's clock (window_clock.cpp).

#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_table.h"
#include "common/program_folders.h"
#include "common/scrambler.h"
#include "common/virtual_keys.h"
#include "trainer/core/drill_pass.h"
#include "trainer/core/exam_report.h"
#include "trainer/core/learner_records.h"
#include "trainer/core/learner_settings.h"
#include "trainer/core/main_view.h"
#include "trainer/core/pending_changes.h"
#include "trainer/core/progress_figures.h"
#include "trainer/core/speed_figures.h"
#include "trainer/core/trainer_clock.h"
#include "trainer/core/trainer_host.h"
#include "trainer/core/unit_exam.h"
#include "trainer/core/unit_help_document.h"
#include "trainer/core/user_document.h"

namespace zm::trainer {

// The text boxes whose keyboard focus changes what the core does with keys and edits.
enum class TextFocus { Elsewhere, EditLookup, MemoHelp };

class Trainer {
 public:
  static constexpr std::int32_t ShowHideHotKeyId = 2000;

  // folders.learner holds users/ (the document, its dump) and the unit help, folders.work the
  // unit backups in users/, folders.data the code table and the unit help as shipped.
  Trainer(TrainerHost& host, TrainerClock& clock, RandomSource& random, ProgramFolders folders);
  Trainer(const Trainer&) = delete;
  Trainer& operator=(const Trainer&) = delete;

  // The main window's creation step: loads the document and shows its figures.
  void FormCreate();
  // The launcher hands over to the main window: the status reads training, the window takes
  // its layout.
  void EnterMainWindow();

  // --- the learner's document (document_ops.cpp) ---
  // Throws DocumentError when the file is missing, not XML or lacks a required attribute;
  // returns false (after telling the learner) when the status element is missing.
  bool LoadUserDocument();
  // Writes the document when changes are pending and it was loaded whole. A failed write keeps
  // the changes pending and tells the learner once.
  void SaveUserDocument();
  void StoreSettings();
  bool ApplyStatusCaption(std::string_view statusName);
  // users/user0.txt: the document as plain, indented XML.
  bool DumpUserDocument();
  // False when a document was loaded whole; then nothing is ever written over its file.
  bool DocumentUsable() const { return documentUsable_; }

  // --- one unit's test records and their backup files (unit_records_backup.cpp) ---
  // Both do nothing (and return false) for a unit without test records, without a backup, or
  // whose name would lead out of the users folder.
  bool BackupUnitRecords();
  bool RestoreUnitRecords();

  // --- unit help (unit_help.cpp) ---
  void LoadUnitHelpDocument();
  std::string UnitHelpOf(std::string_view helpKey);
  void SaveUnitHelpDocument();
  // The library panel's help pane changed: only the learner's typing reaches the document.
  void MemoHelpChange(std::string_view paneText);
  // The program ends: the unit help is written when it changed since it was last written.
  void ReleaseUnitHelpDocument();

  // --- libraries (libraries.cpp) ---
  bool ApplySelectedLibrary();
  bool SelectLibraryByName();
  bool OpenCurrentLibrary();
  void InitItemTimes();
  void RefreshStatusLabels();

  // --- the library panel (library_panel.cpp); buttons are indices into LibraryButtons() ---
  void OpenLibraryPanel();
  void RadioButton0Click(std::int32_t button);
  // The unit help shown for the unit chosen on the panel.
  const std::string& SelectedHelpKey() const { return selectedHelpKey_; }
  void RadioButton0DblClick();
  void SpeedButtonOkClick();
  void SpeedButton1Click();
  void SpeedButton4Click();

  // --- the drill (drill.cpp) ---
  // The answer box changed: the box forces the display case as it takes the text.
  void SetInputText(std::string_view text);
  void NextItem();
  void SetExpectedCode();
  bool CheckAnswer();
  // True while a pass presents items.
  bool PassRunning() const;

  // --- hints (hints.cpp) ---
  void ShowHint(std::int32_t key);
  void ShowMemoryHints();
  void TimerPromptTimer();
  void ToggleKeyTable(std::int32_t picture);

  // --- the lookup box (lookup_box.cpp) ---
  void EditLookupEnter();
  void EditLookupChange(std::string_view text);
  // Leaving the box, by the focus moving on, Esc or a click on the item panel: the drill comes
  // back as it was, with the answer box in place.
  void EditLookupExit();

  // --- typed commands (commands.cpp) ---
  void RunCommand(std::string_view inputText);

  // --- the settings panel (settings_panel.cpp) ---
  void SpeedButtonSetupClick();
  void SpeedButton3Click();
  void SpeedButton5Click();
  // The panel's boxes as the learner edits them; "确　认" takes them over.
  void ChooseDisplayType(std::int32_t type) { view.RadioGroupDisplayType = type; }
  void EditTailTrainRounds(std::int32_t rounds) {
    view.CSpinEditCSpinEditTailTrainMaxCount = rounds;
  }
  void EditTailTrainItemsCount(std::int32_t count) { view.CSpinEditTailTrainItemsCount = count; }
  // The hot-key box holds the setting itself: what is typed there is the show/hide key.
  void SetShowHideHotKey(std::int32_t value) { settings_.SetHotKey(value); }

  // --- help and About (help_and_about.cpp) ---
  void SpeedButtonStartHelpClick();
  // The help window's "返　回": the main window comes back enabled.
  void HelpWindowClosed();
  void ShowVersionInfo();
  void AboutBoxClosed();

  // --- passes (tail_training.cpp) ---
  void PreparePass();
  void StartTraining();
  void SpeedButtonTrainClick();
  std::int32_t DefaultTailTrainCount() const;
  std::int32_t AutoTailTrainTimes() const;

  // --- the unit test (exam_run.cpp) ---
  void StartTest();
  std::int32_t DefaultTestSize();
  // A right answer in a test: its piece of the test text vanishes, or turns red when failed.
  void MarkTestItem();
  // Before each presentation: pages the test pane once the answers reach its last line.
  void ScrollTestPane();
  void EndTestPass();
  // Numbers, evaluates and stores a full test pass in CurrentLibRecord.
  void RecordTestResult(const TestMeasures& measures);

  // --- the result panel with the test history (result_panel.cpp) ---
  void ShowTestHistory();
  void SpeedButtonStatusClick();
  void SpeedButtonShowHitSpeedClick();
  void SpeedButton7Click();
  void SpeedButton6Click();
  // F1 (page 0) and F2 (page 1): open the panel on that page, turn to it, or close the panel.
  void ResultPanelPageKey(std::int32_t page);
  // The learner turned the panel's page by its tab.
  void TurnHistoryPage(std::int32_t page) { view.PageControlHistory = page; }

  // --- keys (key_dispatch.cpp) ---
  void FormKeyUp(std::int32_t key);
  // The window tells where the keyboard focus went as it moves, before any key reaches it.
  void FocusMoved(TextFocus focus) { focus_ = focus; }

  // --- the window's clock, layout and quitting (window_clock.cpp) ---
  void TimerClockTimer();
  void ApplyWindowLayout();
  // F5 and ":RESIZE": the next of the three layouts.
  void CycleWindowLayout();
  // "退　出": saves, and returns whether the program may end. Progress that cannot be written
  // keeps it open, with a message, so that the learner can make room and quit again; closing
  // the window still ends it without saving.
  bool SpeedButtonQuitClick();

  // The dictionary holder's code table; none until it is loaded.
  void SetCodeTable(const CodeTable* table) { codeTable_ = table; }
  ScramblerState& Scrambler() { return scrambler_; }
  const SpeedFigures& Speed() const { return speed_; }
  // The pass over the open library and the item on show.
  const DrillPass& Pass() const { return pass_; }
  const UnitExam& Exam() const { return exam_; }
  const std::filesystem::path& DataFolder() const { return folders_.data; }
  std::filesystem::path UserDocumentPath() const;
  // What the main window shows; it renders this after every operation.
  const MainView& View() const { return view; }
  // The learner's document as loaded and changed since.
  const UserDocument& Document() const { return document; }
  // Where the trainer stands in the learner's document.
  const LearnerRecords& Records() const { return records_; }
  const ProgressFigures& Figures() const { return figures_; }
  const LearnerSettings& Settings() const { return settings_; }
  const PendingChanges& Changes() const { return changes_; }

 private:
  // The display case of the answer box and the code box.
  std::string InDisplayCase(std::string_view text) const;
  void ApplyDisplayType();
  void ShowAccuracy();
  // The answer triggers and the hint test of a typed key.
  void JudgeTypedKey(std::int32_t key);
  void CountTimedAnswer(std::int64_t elapsed);
  void EndPass();
  // An empty library has no pass: the item panel shows nothing to answer.
  void ShowNoPass();
  // ":C" and a number; false when the input is to stay as typed.
  bool RunTestCountCommand(std::string_view inputText);
  // The settings panel has closed: keys reach the drill again and the show/hide key is back.
  void CloseSettingsPanel();
  void RegisterShowHideHotKeyOrTell(const std::string& conflictMessage);
  void TakeSelectedLibrary();
  // --- a unit's records (unit_records.cpp) ---
  // Opening a library from the panel or at the start: nothing of the last unit carries over.
  void StartUnitAfresh();
  // The one way from one record of a unit to the other: stores the record being left, then
  // opens the record named, carrying over what belongs to the unit as a whole.
  bool SwitchUnitRecord(std::string recordName);
  // Units 10 to 19: into the record their tests go to, and back to their own. Both are true
  // with nothing to do for other units.
  bool EnterTestRecord();
  bool LeaveTestRecord();
  // Closing the result panel on the way to another panel or pass.
  void CloseResultPanel();
  // The test pass's length, from the size asked and the retests.
  std::int32_t PrepareTestPass();
  // The test text: one piece per presentation, laid out after the pass order is chosen.
  void LayOutTestText();
  std::string RandomRootPiece(std::string_view itemText);
  // Lines of the test pane's page, from the pane's height and the font at the caret; 0 when
  // the pane cannot show a line.
  std::int32_t TestPageLines(const TestPaneLayout& pane) const;
  // The result panel on another record than the drill's, which stays current.
  void ShowHistoryOf(pugi::xml_node record);
  void FillPassList();

  MainView view;
  UserDocument document;
  TrainerHost& host_;
  TrainerClock& clock_;
  RandomSource& random_;
  const CodeTable* codeTable_ = nullptr;
  ScramblerState scrambler_;
  // The library panel's choice, taken by its start buttons.
  std::string selectedLibCaption_;
  std::string selectedHelpKey_;
  LearnerRecords records_;
  ProgressFigures figures_;
  LearnerSettings settings_;
  PendingChanges changes_;
  ProgramFolders folders_;
  bool documentUsable_ = false;
  bool saveFailureShown_ = false;
  std::set<std::string> oversizedLibrariesShown_;
  DrillPass pass_;
  SpeedFigures speed_;
  UnitHelpDocument unitHelp_;
  // Where the drill stood when the lookup box took over the item panel.
  DrillPlace placeBeforeLookup_ = DrillPlace::ItemPanel;
  bool testPaneBeforeLookup_ = false;
  UnitExam exam_;
  TextFocus focus_ = TextFocus::Elsewhere;
};

}  // namespace zm::trainer
