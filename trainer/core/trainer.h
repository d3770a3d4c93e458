#pragma once
// The trainer's core, without widgets: a facade over the parts holding the learner's state, each
// private to it; the window calls the operations below (one file per concern) and renders View().

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "common/code_table.h"
#include "common/program_folders.h"
#include "trainer/core/drill_pass.h"
#include "trainer/core/extra_unit.h"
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
  Trainer(TrainerHost& host, TrainerClock& clock, RandomSource& random, ProgramFolders folders);
  Trainer(const Trainer&) = delete;
  Trainer& operator=(const Trainer&) = delete;
  void SetCodeTable(const CodeTable* table) { codeTable_ = table; }  // none until it is loaded

  // The window's life; "退　出", as every way out, says whether the progress is saved.
  void FormCreate();
  void EnterMainWindow();
  bool SpeedButtonQuitClick(Ending ending = Ending::MayStay);
  void TimerClockTimer();
  void CycleWindowLayout();  // F5 and ":RESIZE"

  // The learner's document; loading throws DocumentError for a file that cannot be used.
  bool LoadUserDocument();
  void SaveUserDocument();
  void StoreSettings();
  bool DocumentUsable() const { return documentUsable_; }  // loaded whole; else never saved

  // Libraries, the library panel and its unit help; buttons are indices into LibraryButtons().
  bool ApplySelectedLibrary();
  bool SelectLibraryByName();
  void RefreshStatusLabels();
  void OpenLibraryPanel();
  void RadioButton0Click(std::int32_t button);
  void SpeedButtonOkClick();
  void SpeedButton1Click();
  void SpeedButton4Click();
  void TrainExtraUnit(std::string_view name, const std::vector<ExtraItem>& items);  // 弱项训练…
  void MemoHelpChange(std::string_view paneText);  // only the learner's typing is kept
  void ReleaseUnitHelpDocument();

  // The drill, its passes and the unit test.
  void SetInputText(std::string_view text);  // the box forces the display case
  void FormKeyUp(std::int32_t key);
  void NextItem();
  bool PassRunning() const;
  void TimerPromptTimer();
  void SpeedButtonTrainClick();
  void StartTraining();
  bool PreparePass();  // false for an empty library, which leaves nothing on show
  void StartTest();
  void RunCommand(std::string_view inputText);
  // The window tells where the keyboard focus went as it moves, before any key reaches it.
  void FocusMoved(TextFocus focus) { focus_ = focus; }

  // The lookup box; leaving it brings the drill back as it was.
  void EditLookupEnter();
  void EditLookupChange(std::string_view text);
  void EditLookupExit();

  // The settings panel: its boxes as the learner edits them, until "确　认" takes them over.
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

 private:
  void TakeSelectedLibrary();
  bool SelectUnitAfresh();  // another unit: nothing of the one left follows the learner
  bool SwitchUnitRecord(std::string recordName);
  bool EnterTestRecord();
  bool LeaveTestRecord();
  void JudgeTypedKey(std::int32_t key);
  bool CheckAnswer();
  void ShowHint(std::int32_t key);
  void EndPass();
  bool RunTestCountCommand(std::string_view inputText);  // ":C n"; false keeps the input
  void ShowHistoryOf(pugi::xml_node record);
  void CloseResultPanel();

  TrainerHost& host_;
  TrainerClock& clock_;
  RandomSource& random_;
  ProgramFolders folders_;
  const CodeTable* codeTable_ = nullptr;
  MainView view;
  UserDocument document;
  bool documentUsable_ = false;
  UnitHelpDocument unitHelp_;
  LearnerRecords records_;
  ProgressFigures figures_;
  LearnerSettings settings_;
  PendingChanges changes_;
  DrillPass pass_;
  SpeedFigures speed_;
  UnitExam exam_;
  std::set<std::string> oversizedLibrariesShown_;
  DrillPlace placeBeforeLookup_ = DrillPlace::ItemPanel;  // where the lookup box took over
  bool testPaneBeforeLookup_ = false;
  TextFocus focus_ = TextFocus::Elsewhere;
};

}  // namespace zm::trainer
