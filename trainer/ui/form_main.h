#pragma once
// The trainer's main window: where the learner drills. It owns the trainer's state for the
// whole run (the core), builds every control under its designed name, turns Qt events into
// core calls (keys into Windows virtual-key codes) and renders the core's view after each.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/decomp_table.h"
#include "platform/global_hot_keys.h"
#include "platform/session_end.h"
#include "platform/single_instance.h"
#include "progress/progress_store.h"
#include "trainer/core/trainer.h"
#include "trainer/core/trainer_clock.h"
#include "trainer/ui/panel_scale.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace zm::typing {
class TypingWindow;
}

namespace zm::trainer {

class HistoryChart;
class ProgressTypingRuns;
class HotKeyBox;
class TAboutBox;
class TFormHelp;
class TFormProgress;

class TFormMain : public QWidget, public TrainerHost {
  Q_OBJECT

 public:
  // Builds the window and runs its creation step, which loads the learner's document.
  // `launcher` is the splash window, whose visibility decides about the show/hide hot key.
  TFormMain(ProgramFolders folders, QWidget* launcher);
  ~TFormMain() override;

  Trainer& Core() { return *core_; }
  // The code and decomposition tables, which main() owns; empty until the dictionary holder
  // loads them.
  void SetCodeTable(const CodeTable& table) {
    codes_ = &table;
    core_->SetCodeTable(&table);
  }
  void SetDecompTable(const DecompTable& table) { decomposition_ = &table; }
  const DecompTable& Decomposition() const { return *decomposition_; }
  // The learner's progress store, which every judged answer goes to.
  progress::ProgressStore& Progress() { return progress_; }

  // Runs a core operation as an event handler does: an error it raises is shown in a message
  // box and ends the handler, and the window shows the outcome either way.
  void Handle(const std::function<void()>& operation);
  // Does, while the splash shows, all of the first show but the mapping: the native window,
  // every widget polished and laid out, and one whole paint off the screen.
  void PrepareFirstShow();

  // The show/hide hot key under kShowHideHotKeyId: the stored hot-key value's key with its
  // Ctrl, Alt and Shift flags as modifiers, so Ctrl+F9 works as well as F9.
  bool RegisterShowHideHotKey() override;

  // TrainerHost
  MessageResult ShowMessageBox(std::string_view text, MessageButtons buttons) override;
  void ShowPlainMessage(std::string_view text) override;
  void FocusInput() override;
  void ArrangeWindow() override;
  void StartPromptTimer() override;
  void RestartPromptTimer() override;
  void StopPromptTimer() override;
  TestPaneLayout MeasureTestPane(std::string_view text, std::int32_t caret) override;
  void UnregisterShowHideHotKey() override;
  void ShowHelpWindow() override;
  void ShowAboutBox() override;
  void AnswerJudged(const progress::Answer& answer) override;
  void SaveAnswers() override;
  void ShowTypingWindow() override;
  void ShowProgressPage() override;

  // The help window and the About box, made after this window; each hands the main window
  // back when the learner closes it.
  void SetHelpWindows(TFormHelp* help, TAboutBox* about);

  // The ways out besides "退　出" and closing this window, which save as it does: a termination
  // signal saves and ends the program whether or not the save worked, telling a failure on
  // standard error; the session's end saves and leaves the ending to the session manager,
  // cancelling it when the save failed and the learner could be told.
  void EndBySignal(int signalNumber);
  void CommitSessionData(SessionEnd& session);

  // A later start for the same learner: Show brings the trainer to the front (the splash, the
  // help window or the main window, whichever the learner is in), Toggle acts as the show/hide
  // hot key does.
  void AnswerLaterStart(InstanceRequest request);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  static constexpr std::int32_t kShowHideHotKeyId = 2000;
  static constexpr int kTestPaneMargin = 8;  // designed pixels around the test text
  TextFocus TextFocusOf(const QWidget* widget) const;
  // Construction (form_main_build.cpp).
  void BuildMainPanel();
  void BuildFigures();
  void BuildButtons();
  void BuildItemPanel();
  void BuildTestPane();
  void ShowKeyTables();
  void BuildLibraryPanel();
  void BuildLaterPanels();
  QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
  QPushButton* AddSpeedButton(QWidget* parent, const char* name, const QString& caption,
                              const QRect& geometry);
  QTextEdit* AddTextPane(QWidget* parent, const char* name, const QRect& geometry);
  QTextEdit* PlaceTextPane(QTextEdit* pane, const char* name, const QRect& geometry);
  QFrame* AddPanel(QWidget* parent, const char* name, const QRect& geometry);
  // Presses on these widgets move the window.
  void MovesWindow(QWidget* widget);

  // The panels at the layout's factor, with what their text panes derive from their faces.
  void ScalePanels(double factor);

  // Rendering the core's view (form_main_render.cpp).
  void RenderView();
  void RenderItemPanel();
  void RenderLibraryPanel();

  // The test pane and the result panel (form_main_test_pane.cpp, form_main_result_panel.cpp).
  void BuildResultPanel();
  void SetHistoryTabStops();
  void ShowTestText();
  // The test pane shows whole lines only: a line that would be cut by its bottom edge waits
  // for the next page.
  void ShowWholeTestLines(qreal lineHeight);
  void RenderTestPane();
  void RenderResultPanel();
  void SpeedButton8Click();

  // Hints, the lookup box and the key table (form_main_hints.cpp); the settings panel
  // (form_main_setup.cpp); the help panes, the help window and the About box
  // (form_main_help.cpp).
  void ConnectHintsAndLookup();
  void RenderHints();
  void RenderRichEditM();
  void BuildSettingsPanel();
  void PlaceSettingsPanel();
  void RenderSettingsPanel();
  void ConnectHelp();
  void RenderHelpState();
  void MemoHelpChange();

  // The progress store beside the learner's document (form_main_progress.cpp).
  void OpenProgressStore(const std::filesystem::path& document);
  std::vector<std::string> FrequentCharacters() const;

  // Event handlers.
  void FormKeyUp(QKeyEvent* event);
  void TimerClockTimer();
  void TimerPromptTimer();
  void HotKeyMessage(int id);
  void SpeedButtonQuitClick();
  // Every way out stores the settings and saves as "退　出" does; true when the progress is
  // saved.
  bool SaveForEnding(Ending ending);
  void EditInputChange(const QString& text);
  void ImageBackgroundMouseDown(QWidget* pressed, QMouseEvent* event);

  std::filesystem::path dataFolder_;  // the pictures
  QWidget* launcher_;
  SystemClock clock_;
  SeededRandom random_;
  std::unique_ptr<GlobalHotKeys> hotKeys_;
  PanelScale scale_;
  progress::ProgressStore progress_;  // outlives the core, whose last save writes to it
  std::unique_ptr<Trainer> core_;
  const CodeTable emptyCodes_;
  const CodeTable* codes_ = &emptyCodes_;
  const DecompTable emptyDecomposition_;
  const DecompTable* decomposition_ = &emptyDecomposition_;
  std::unique_ptr<TFormProgress> progressPage_;  // made at its first opening
  QMetaObject::Connection focusWatch_;           // tells the core where the focus went
  bool focusWanted_ = false;
  std::set<int> pressedKeys_;  // Qt keys pressed in this window and not yet released
  // What the rich panes show now, so that a rendering rebuilds their text only on a change.
  std::string shownItem_;
  std::string shownHelp_;
  bool shownHelpRootFont_ = false;
  std::string shownTestText_;
  bool shownTestRootFont_ = false;
  std::size_t shownTestMarks_ = 0;
  std::int32_t shownTestTopLine_ = 0;
  std::string shownHistory_;
  std::vector<std::string> shownPassList_;
  std::string shownAssociate_;
  bool shownAssociateCentred_ = true;
  bool shownAssociateRootFont_ = false;
  std::string shownExample_;
  std::string shownCodes_;
  TFormHelp* helpWindow_ = nullptr;
  TAboutBox* aboutBox_ = nullptr;
  bool ending_ = false;      // saved for good: the windows close without saving again
  bool unattended_ = false;  // nobody may answer a message box: messages go to standard error
  std::unique_ptr<ProgressTypingRuns> typingRuns_;      // the typing window's runs, in progress_
  std::unique_ptr<typing::TypingWindow> typingWindow_;  // made when first opened

 public:
  // Controls, by their designed names.
  QFrame* PanelMain = nullptr;
  QLabel* ImageBackground = nullptr;
  QLabel* LabelClock = nullptr;
  QLabel* LabelStatusName = nullptr;
  QLabel* LabelLibName = nullptr;
  QLabel* LabelTotalTime = nullptr;
  QLabel* LabelUnitTime = nullptr;
  QLabel* LabelThisTime = nullptr;
  QLabel* LabelLibName1 = nullptr;
  QLabel* LabelCount = nullptr;
  QLabel* LabelGrade = nullptr;
  QLabel* LabelRoundCount = nullptr;
  QLabel* LabelRightWrongCount = nullptr;
  QLabel* LabelAverageSpeed = nullptr;
  QLabel* LabelScore = nullptr;
  QLabel* LabelPrompt = nullptr;
  QPushButton* SpeedButtonTrain = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QPushButton* SpeedButtonStatus = nullptr;
  QPushButton* SpeedButtonSetup = nullptr;
  QPushButton* SpeedButtonStartHelp = nullptr;
  QPushButton* SpeedButtonQuit = nullptr;
  QLineEdit* EditLookup = nullptr;

  QFrame* PanelText = nullptr;
  QLabel* ImageText = nullptr;
  QTextEdit* RichEditC = nullptr;
  QLabel* PanelM = nullptr;
  QTextEdit* RichEditM = nullptr;
  QLineEdit* EditM = nullptr;
  QLineEdit* EditInput = nullptr;

  QFrame* PanelTestInfo = nullptr;
  QLabel* LabelTestTime = nullptr;
  QLabel* LabelProcess = nullptr;
  QFrame* PanelTest = nullptr;
  QTextEdit* RichEditTest = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* PanelPrompt = nullptr;
  QLabel* PanelPage = nullptr;
  QListWidget* ListBox1 = nullptr;
  QFrame* PanelRules = nullptr;
  QTextEdit* MemoRules = nullptr;
  QTextEdit* RichEditAssociate = nullptr;
  QTextEdit* RichEditExample = nullptr;
  QFrame* PanelZmTable = nullptr;
  QLabel* Imagezm1 = nullptr;
  QLabel* Imagezm2 = nullptr;

  QFrame* PanelSelectLibs = nullptr;
  std::vector<QRadioButton*> LibraryRadioButtons;  // in the order of LibraryButtons()
  QTextEdit* MemoHelp = nullptr;
  QPushButton* SpeedButtonOk = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SpeedButton4 = nullptr;

  QFrame* PanelSetup = nullptr;
  QLabel* ImageSetup = nullptr;
  QGroupBox* RadioGroupDisplayType = nullptr;
  std::vector<QRadioButton*> DisplayTypeButtons;  // "大写显示", "小写显示"
  HotKeyBox* HotKey = nullptr;
  QSpinBox* CSpinEditTailTrainItemsCount = nullptr;
  QSpinBox* CSpinEditCSpinEditTailTrainMaxCount = nullptr;
  QCheckBox* CheckBoxAutoTailTrainCount = nullptr;
  QPushButton* SpeedButton3 = nullptr;
  QPushButton* SpeedButton5 = nullptr;
  QFrame* PanelTestResult = nullptr;
  QTabWidget* PageControlHistory = nullptr;
  QWidget* TabSheetTestResult = nullptr;
  QWidget* TabSheetSpeedCurve = nullptr;
  HistoryChart* Chart = nullptr;
  QLabel* Label13 = nullptr;
  QPushButton* SpeedButtonShowHitSpeed = nullptr;
  QPushButton* SpeedButton7 = nullptr;
  QCheckBox* CheckBoxShowHitSpeed = nullptr;
  QLabel* Panel2 = nullptr;
  QTextEdit* RichEditTestHistory = nullptr;
  QPushButton* SpeedButton8 = nullptr;
  QLabel* Panel3 = nullptr;
  QPushButton* SpeedButton6 = nullptr;

  QTimer* TimerClock = nullptr;
  QTimer* TimerPrompt = nullptr;
};

}  // namespace zm::trainer
