#pragma once
// The trainer's core, without any widget: a facade over the parts that hold the learner's state,
// each private to it. LearnerRecords is where the drill stands in the document, DrillPass the
// pass and the item on show, UnitExam the unit test, SpeedFigures and ProgressFigures what is
// measured, LearnerSettings and PendingChanges what is kept. The main window turns its events
// into the operations below and renders View() after each; the parts are read, never written,
// from outside. The operations live in one file each per concern (drill.cpp, exam_run.cpp, ...).

#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>

#include "common/code_table.h"
#include "common/program_folders.h"
#include "common/scrambler.h"
#include "common/virtual_keys.h"
#include "trainer/core/drill_pass.h"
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
  // The dictionary holder's code table; none until it is loaded.
  void SetCodeTable(const CodeTable* table) { codeTable_ = table; }

  // The window's life: creation loads the document, the launcher hands over, "退　出" saves and
  // says whether the program may end (progress that cannot be written keeps it open).
  void FormCreate();
  void EnterMainWindow();
  bool SpeedButtonQuitClick();
  void TimerClockTimer();
  // F5 and ":RESIZE": the next of the three layouts.
  void CycleWindowLayout();

  // The learner's document. Loading throws DocumentError when the file is missing, not XML or
  // lacks a required attribute; a failed save keeps the changes pending and tells the learner.
  bool LoadUserDocument();
  void SaveUserDocument();
  void StoreSettings();
  bool DumpUserDocument();  // users/user0.txt, as plain indented XML
  // False when a document was loaded whole; then nothing is ever written over its file.
  bool DocumentUsable() const { return documentUsable_; }
  // A unit's test records to and from their backup file; false when there is nothing to do.
  bool BackupUnitRecords();
  bool RestoreUnitRecords();
  std::string UnitHelpOf(std::string_view helpKey);
  // The library panel's help pane changed: only the learner's typing reaches the document.
  void MemoHelpChange(std::string_view paneText);
  void ReleaseUnitHelpDocument();

  // Libraries and the library panel; buttons are indices into LibraryButtons().
  bool ApplySelectedLibrary();
  bool SelectLibraryByName();
  bool OpenCurrentLibrary();
  void RefreshStatusLabels();
  void OpenLibraryPanel();
  void RadioButton0Click(std::int32_t button);
  void RadioButton0DblClick();
  void SpeedButtonOkClick();
  void SpeedButton1Click();
  void SpeedButton4Click();

  // The drill, its passes and the unit test.
  void SetInputText(std::string_view text);  // the box forces the display case
  void FormKeyUp(std::int32_t key);
  void NextItem();
  bool PassRunning() const;
  void TimerPromptTimer();
  void SpeedButtonTrainClick();
  void StartTraining();
  void PreparePass();
  void StartTest();
  std::int32_t DefaultTailTrainCount() const;
  std::int32_t AutoTailTrainTimes() const;
  std::int32_t DefaultTestSize();
  void RunCommand(std::string_view inputText);
  // The window tells where the keyboard focus went as it moves, before any key reaches it.
  void FocusMoved(TextFocus focus) { focus_ = focus; }

  // The lookup box; leaving it brings the drill back as it was.
  void EditLookupEnter();
  void EditLookupChange(std::string_view text);
  void EditLookupExit();

  // The settings panel: its boxes as the learner edits them, until "确　认" takes them over;
  // the hot-key box holds the setting itself.
  void SpeedButtonSetupClick();
  void SpeedButton3Click();
  void SpeedButton5Click();
  void ChooseDisplayType(std::int32_t type) { view.RadioGroupDisplayType = type; }
  void EditTailTrainRounds(std::int32_t n) { view.CSpinEditCSpinEditTailTrainMaxCount = n; }
  void EditTailTrainItemsCount(std::int32_t n) { view.CSpinEditTailTrainItemsCount = n; }
  void SetShowHideHotKey(std::int32_t value) { settings_.SetHotKey(value); }

  // The result panel, the help window and the About box.
  void SpeedButtonStatusClick();
  void SpeedButtonShowHitSpeedClick();
  void SpeedButton7Click();
  void SpeedButton6Click();
  void TurnHistoryPage(std::int32_t page) { view.PageControlHistory = page; }
  void SpeedButtonStartHelpClick();
  void HelpWindowClosed();
  void AboutBoxClosed();

  // What the main window shows, and the parts, read-only.
  const MainView& View() const { return view; }
  const UserDocument& Document() const { return document; }
  const LearnerRecords& Records() const { return records_; }
  const DrillPass& Pass() const { return pass_; }
  const UnitExam& Exam() const { return exam_; }
  const SpeedFigures& Speed() const { return speed_; }
  const ProgressFigures& Figures() const { return figures_; }
  const LearnerSettings& Settings() const { return settings_; }
  const PendingChanges& Changes() const { return changes_; }
  ScramblerState& Scrambler() { return scrambler_; }
  const std::filesystem::path& DataFolder() const { return folders_.data; }
  std::filesystem::path UserDocumentPath() const;
  const std::string& SelectedHelpKey() const { return selectedHelpKey_; }

 private:
  bool ApplyStatusCaption(std::string_view statusName);
  void LoadUnitHelpDocument();
  void SaveUnitHelpDocument();
  void InitItemTimes();
  void TakeSelectedLibrary();
  // A unit's records: opening a library starts the unit afresh; the one way from one record
  // to the other stores the record left first; units 10 to 19 test under a record of their own.
  void StartUnitAfresh();
  bool SwitchUnitRecord(std::string recordName);
  bool EnterTestRecord();
  bool LeaveTestRecord();
  void SetExpectedCode();
  // The answer triggers and the hint test of a typed key.
  void JudgeTypedKey(std::int32_t key);
  bool CheckAnswer();
  void CountTimedAnswer(std::int64_t elapsed);
  void ShowHint(std::int32_t key);
  void ShowMemoryHints();
  void ToggleKeyTable(std::int32_t picture);
  void EndPass();
  void ShowNoPass();  // an empty library has nothing to answer
  void FillPassList();
  std::int32_t PrepareTestPass();  // the test pass's length
  void LayOutTestText();
  void MarkTestItem();
  void ScrollTestPane();
  void EndTestPass();
  void RecordTestResult(const TestMeasures& measures);
  bool RunTestCountCommand(std::string_view inputText);  // ":C n"; false keeps the input
  void ShowTestHistory();
  void ShowHistoryOf(pugi::xml_node record);   // another record than the drill's
  void ResultPanelPageKey(std::int32_t page);  // F1 and F2
  void CloseResultPanel();
  void CloseSettingsPanel();
  void RegisterShowHideHotKeyOrTell(const std::string& conflictMessage);
  void ApplyDisplayType();
  void ShowAccuracy();
  void ApplyWindowLayout();
  void ShowVersionInfo();

  TrainerHost& host_;
  TrainerClock& clock_;
  RandomSource& random_;
  ProgramFolders folders_;
  const CodeTable* codeTable_ = nullptr;
  MainView view;
  UserDocument document;
  ScramblerState scrambler_;
  bool documentUsable_ = false;
  bool saveFailureShown_ = false;
  UnitHelpDocument unitHelp_;
  LearnerRecords records_;
  ProgressFigures figures_;
  LearnerSettings settings_;
  PendingChanges changes_;
  DrillPass pass_;
  SpeedFigures speed_;
  UnitExam exam_;
  std::set<std::string> oversizedLibrariesShown_;
  std::string selectedLibCaption_;  // the library panel's choice, taken by its start buttons
  std::string selectedHelpKey_;
  DrillPlace placeBeforeLookup_ = DrillPlace::ItemPanel;  // where the lookup box took over
  bool testPaneBeforeLookup_ = false;
  TextFocus focus_ = TextFocus::Elsewhere;
};

}  // namespace zm::trainer
