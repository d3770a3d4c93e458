#pragma once
// What the learner sees in the main window, as plain state: the window renders it after every
// core operation, and the core tests read it without a display. Texts are code page 936; each
// field is named after the control that shows it.

#include <cstdint>
#include <string>
#include <vector>

namespace zm::trainer {

enum class ItemColour {
  Normal,  // #0000A0
  Failed,  // #FF0000: the item was answered wrong or hinted
};

// Where the answer box and the code panel sit: on the item panel while training, on the test
// pane while a test runs; while the lookup box is in use the answer box is out of sight and
// the code panel shows the looked-up code on the item panel.
enum class DrillPlace { ItemPanel, TestPane, LookupBox };

// The faces of the answer box and the code panel: as designed until the settings panel sets
// them by the display case.
enum class CodeFace { AsDesigned, Song, Arial };

// An answered piece of the test text, with its separator: bytes from `pos`.
struct TestMark {
  std::int32_t pos = 0;
  std::int32_t length = 0;
  bool failed = false;  // red; otherwise the piece takes the pane's background and vanishes
};

struct ChartPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ChartPoint&) const = default;
};

struct MainView {
  // Captions of the main panel.
  std::string LabelStatusName;
  std::string LabelLibName;
  std::string LabelLibName1;
  std::string LabelTotalTime;
  std::string LabelUnitTime;
  std::string LabelThisTime;
  std::string LabelCount;
  std::string LabelGrade;
  std::string LabelScore;
  std::string LabelRoundCount;
  std::string LabelRightWrongCount;
  std::string LabelAverageSpeed;
  std::string LabelPrompt;
  std::string LabelProcess;
  std::string LabelTestTime;
  std::string LabelClock;
  std::string SpeedButtonTrain;  // the kind of pass the button starts
  std::string SpeedButtonShowHitSpeed;

  // The item panel.
  std::string RichEditC;  // the item
  ItemColour RichEditCColour = ItemColour::Normal;
  std::string EditM;  // the expected codes, in the display case (hidden)
  std::string PanelMCaption;
  std::string RichEditM;
  bool PanelMVisible = false;
  std::string EditInput;  // the answer box, in the display case
  std::string RichEditAssociate;
  std::string RichEditExample;
  bool RichEditExampleVisible = false;
  std::string PanelPrompt;
  std::string MemoRules;
  bool PanelRulesVisible = false;
  std::int32_t PanelTextTop = 200;
  DrillPlace InputPlace = DrillPlace::ItemPanel;
  bool PanelTextVisible = true;

  // Hints. RichEditM covers the code panel with the codes and the association in a test;
  // the window sizes it down when that text takes more than one line.
  bool RichEditMVisible = false;
  bool RichEditAssociateCentred = true;
  bool RichEditAssociateRootFont = false;
  std::string EditLookup;

  // The display case and the sizes that follow it.
  std::int32_t DisplayType = 0;  // 0 capitals, 1 small letters
  std::int32_t EditInputFontSize = 16;
  std::int32_t EditInputHeight = 27;
  std::int32_t PanelMFontSize = 16;
  CodeFace CodeFaces = CodeFace::AsDesigned;

  // Panels.
  bool PanelMainVisible = true;
  bool PanelMainEnabled = true;
  bool PanelSelectLibsVisible = false;
  bool PanelTestResultVisible = false;
  bool PanelTestInfoVisible = false;
  bool PanelTestVisible = false;
  bool PanelZmTableVisible = false;
  std::int32_t ZmTablePicture = 1;  // which key-table picture the panel shows
  bool ListBox1Visible = false;
  std::vector<std::string> ListBox1;
  std::int32_t ListBox1Selected = -1;
  bool KeyPreview = true;  // key releases go to the drill's key handler

  // The test pane.
  std::string RichEditTest;           // one piece per presentation, each followed by the separator
  bool RichEditTestRootFont = false;  // root pieces: size 25 and the root face
  std::vector<TestMark> RichEditTestMarks;  // in the order answered
  std::int32_t RichEditTestTopLine = 0;     // the first line shown
  std::string PanelPage;                    // "page/pages"

  // The result panel.
  std::int32_t PageControlHistory = 0;  // 0 the chart, 1 the reports
  std::string RichEditTestHistory;
  std::vector<ChartPoint> Series1;  // average speed
  std::vector<ChartPoint> Series2;  // score
  std::vector<ChartPoint> Series3;  // keystroke speed × 10, empty while the switch is off

  // The library panel.
  std::int32_t CheckedLibButton = -1;  // index into LibraryButtons(), -1 for none
  std::string SpeedButtonOk;
  std::string MemoHelp;
  bool MemoHelpVisible = false;
  bool MemoHelpWideBorder = true;  // border 10; the coding-rule units use 0
  bool MemoHelpRootFont = false;

  // The settings panel: its boxes as the learner sets them; the hot-key box is Trainer::HotKey.
  bool PanelSetupVisible = false;
  std::int32_t RadioGroupDisplayType = 0;
  std::int32_t CSpinEditTailTrainItemsCount = 11;
  std::int32_t TailTrainItemsCountMin = 11;
  std::int32_t TailTrainItemsCountMax = 11;
  std::int32_t CSpinEditCSpinEditTailTrainMaxCount = 1;

  // The whole window, disabled while the help window or the About box is open; after
  // ":MODIFYHELP" the help panes are editable and the rules and test panes selectable.
  bool MainWindowEnabled = true;
  bool HelpEditable = false;
};

}  // namespace zm::trainer
