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
// pane while a test runs.
enum class DrillPlace { ItemPanel, TestPane };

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
  std::string SpeedButtonTrain;        // the kind of pass the button starts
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

  // The display case and the sizes that follow it.
  std::int32_t DisplayType = 0;  // 0 capitals, 1 small letters
  std::int32_t EditInputFontSize = 16;
  std::int32_t EditInputHeight = 27;
  std::int32_t PanelMFontSize = 16;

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

  // The library panel.
  std::int32_t CheckedLibButton = -1;  // index into LibraryButtons(), -1 for none
  std::string SpeedButtonOk;
  std::string MemoHelp;
  bool MemoHelpVisible = false;
  bool MemoHelpWideBorder = true;  // border 10; the coding-rule units use 0
  bool MemoHelpRootFont = false;
};

}  // namespace zm::trainer
