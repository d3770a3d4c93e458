// Construction of the main window's controls: sizes, colours and faces as designed.

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "platform/qt_text.h"
#include "trainer/core/library_buttons.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/joined_text_pane.h"
#include "trainer/ui/named_timer.h"
#include "trainer/ui/palette.h"
#include "trainer/ui/program_pictures.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

void Fill(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

// A text pane that lets the panel's picture show through.
void SeeThrough(QTextEdit* pane) {
  pane->viewport()->setAutoFillBackground(false);
  pane->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
}

}  // namespace

QFrame* TFormMain::AddPanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  scale_.Place(panel, geometry);
  return panel;
}

QLabel* TFormMain::AddLabel(QWidget* parent, const char* name, const QString& text,
                            const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  scale_.Place(label, geometry);
  return label;
}

QPushButton* TFormMain::AddSpeedButton(QWidget* parent, const char* name, const QString& caption,
                                       const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  scale_.Place(button, geometry);
  button->setFlat(true);
  // Buttons never take the focus from the answer box.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QTextEdit* TFormMain::AddTextPane(QWidget* parent, const char* name, const QRect& geometry) {
  return PlaceTextPane(new QTextEdit(parent), name, geometry);
}

QTextEdit* TFormMain::PlaceTextPane(QTextEdit* pane, const char* name, const QRect& geometry) {
  pane->setObjectName(name);
  scale_.Place(pane, geometry);
  pane->setReadOnly(true);
  pane->setFocusPolicy(Qt::NoFocus);
  pane->setFrameShape(QFrame::NoFrame);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return pane;
}

void TFormMain::MovesWindow(QWidget* widget) { widget->setProperty("movesWindow", true); }

void TFormMain::BuildMainPanel() {
  setObjectName("TFormMain");
  setWindowTitle(QStringLiteral("青禾学苑"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  resize(968, 577);
  Fill(this, kWindowColour);
  setFont(PixelFace(QStringLiteral("宋体"), 15));

  PanelMain = AddPanel(this, "PanelMain", QRect((968 - 793) / 2, (577 - 532) / 2, 793, 532));
  Fill(PanelMain, kPanelColour);
  ImageBackground = AddLabel(PanelMain, "ImageBackground", QString(), QRect(0, 0, 793, 532));
  ShowProgramPicture(ImageBackground, dataFolder_, QStringLiteral("main_background.png"),
                     kPanelColour);
  MovesWindow(ImageBackground);

  const QFont titleFace = PixelFace(QStringLiteral("隶书"), 27);
  QLabel* statusTitle =
      AddLabel(PanelMain, "LabelStatusTitle", QStringLiteral("学习方式："), QRect(14, 4, 140, 34));
  LabelStatusName = AddLabel(PanelMain, "LabelStatusName", QString(), QRect(150, 4, 150, 34));
  QLabel* libTitle =
      AddLabel(PanelMain, "LabelLibTitle", QStringLiteral("学习单元："), QRect(330, 4, 140, 34));
  LabelLibName = AddLabel(PanelMain, "LabelLibName", QString(), QRect(466, 4, 320, 34));
  for (QLabel* label : {statusTitle, LabelStatusName, libTitle, LabelLibName}) {
    scale_.SetFont(label, titleFace);
    MovesWindow(label);
  }

  BuildFigures();
  BuildButtons();
  BuildItemPanel();
  BuildTestPane();

  AddLabel(PanelMain, "LabelLookupCaption", QStringLiteral("编码查询:"), QRect(12, 499, 80, 26));
  EditLookup = new QLineEdit(PanelMain);
  EditLookup->setObjectName("EditLookup");
  scale_.Place(EditLookup, QRect(92, 497, 110, 29));
  scale_.SetFont(EditLookup, PixelFace(QStringLiteral("宋体"), 21));

  LabelClock = AddLabel(this, "LabelClock", QString(), QRect(0, 0, 161, 20));
  SetTextColour(LabelClock, kClockColour);

  TimerClock = NamedTimer(this, "TimerClock", 500);
  TimerPrompt = NamedTimer(this, "TimerPrompt", 1000);
}

void TFormMain::BuildFigures() {
  struct Figure {
    const char* caption;
    const char* name;
    QLabel** label;
  };
  const Figure figures[] = {
      {"总 时 间:", "LabelTotalTime", &LabelTotalTime},
      {"单元时间:", "LabelUnitTime", &LabelUnitTime},
      {"本次时间:", "LabelThisTime", &LabelThisTime},
      {"单元名称:", "LabelLibName1", &LabelLibName1},
      {"字 词 数:", "LabelCount", &LabelCount},
      {" 等　级 :", "LabelGrade", &LabelGrade},
      {"训练进度:", "LabelRoundCount", &LabelRoundCount},
      {"正 确 率:", "LabelRightWrongCount", &LabelRightWrongCount},
      {"平均速度:", "LabelAverageSpeed", &LabelAverageSpeed},
      {" 积  分 :", "LabelScore", &LabelScore},
  };
  int top = 48;
  for (const Figure& f : figures) {
    const QString captionName = QString::fromLatin1(f.name) + QStringLiteral("Caption");
    QLabel* caption = AddLabel(PanelMain, captionName.toLatin1().constData(),
                               QString::fromUtf8(f.caption), QRect(12, top, 84, 22));
    *f.label = AddLabel(PanelMain, f.name, QString(), QRect(96, top, 110, 22));
    SetTextColour(*f.label, kClockColour);
    if (f.label == &LabelScore) {
      // Points are kept but not shown.
      caption->hide();
      LabelScore->hide();
    }
    top += 24;
  }
}

void TFormMain::BuildButtons() {
  const int left = 20;
  const int width = 165;
  int top = 272;
  const auto next = [&top] {
    const int current = top;
    top += 32;
    return current;
  };
  SpeedButtonTrain = AddSpeedButton(PanelMain, "SpeedButtonTrain", QStringLiteral("单元训练"),
                                    QRect(left, next(), width, 28));
  SpeedButton2 = AddSpeedButton(PanelMain, "SpeedButton2", QStringLiteral("选择单元库"),
                                QRect(left, next(), width, 28));
  SpeedButtonStatus = AddSpeedButton(PanelMain, "SpeedButtonStatus", QStringLiteral("测试记录"),
                                     QRect(left, next(), width, 28));
  SpeedButtonSetup = AddSpeedButton(PanelMain, "SpeedButtonSetup", QStringLiteral("参数设置"),
                                    QRect(left, next(), width, 28));
  SpeedButtonStartHelp = AddSpeedButton(PanelMain, "SpeedButtonStartHelp", QStringLiteral("帮　助"),
                                        QRect(left, next(), width, 28));
  SpeedButtonQuit = AddSpeedButton(PanelMain, "SpeedButtonQuit", QStringLiteral("退　出"),
                                   QRect(left, next(), width, 28));

  connect(SpeedButtonTrain, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButtonTrainClick(); }); });
  connect(SpeedButton2, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->OpenLibraryPanel(); }); });
  connect(SpeedButtonQuit, &QPushButton::clicked, this, &TFormMain::SpeedButtonQuitClick);
}

void TFormMain::BuildItemPanel() {
  PanelText = AddPanel(PanelMain, "PanelText", QRect(207, 200, 585, 230));
  ImageText = AddLabel(PanelText, "ImageText", QString(), QRect(0, 0, 585, 230));
  ShowProgramPicture(ImageText, dataFolder_, QStringLiteral("item_background.png"), Qt::white);
  MovesWindow(ImageText);

  RichEditC = AddTextPane(PanelText, "RichEditC", QRect(8, 12, 569, 72));
  scale_.SetFont(RichEditC, PixelFace(QStringLiteral("宋体"), 37));
  RichEditC->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  SeeThrough(RichEditC);
  SetTextColour(RichEditC, kItemColour);

  PanelM = AddLabel(PanelText, "PanelM", QString(), QRect((585 - 337) / 2 + 2, 95, 337, 60));
  PanelM->setAlignment(Qt::AlignCenter);
  Fill(PanelM, kCodePanelColour);
  SetTextColour(PanelM, Qt::white);
  RichEditM = AddTextPane(PanelM, "RichEditM", QRect(0, 10, 337, 50));
  RichEditM->hide();

  EditM = new QLineEdit(PanelText);
  EditM->setObjectName("EditM");
  EditM->hide();

  EditInput = new QLineEdit(PanelText);
  EditInput->setObjectName("EditInput");
  EditInput->setAlignment(Qt::AlignCenter);
  connect(EditInput, &QLineEdit::textEdited, this, &TFormMain::EditInputChange);

  LabelPrompt = AddLabel(PanelMain, "LabelPrompt", QString(), QRect(207, 436, 585, 24));
  LabelPrompt->setAlignment(Qt::AlignCenter);

  RichEditAssociate = AddTextPane(PanelMain, "RichEditAssociate", QRect(207, 98, 401, 97));
  scale_.SetFont(RichEditAssociate, PixelFace(QStringLiteral("宋体"), 16));
  SeeThrough(RichEditAssociate);
  RichEditExample = AddTextPane(PanelMain, "RichEditExample", QRect(207, 434, 585, 41));
  scale_.SetFont(RichEditExample, PixelFace(QStringLiteral("宋体"), 35));
  SeeThrough(RichEditExample);
  SetTextColour(RichEditExample, kItemColour);

  PanelRules = AddPanel(PanelMain, "PanelRules", QRect(256, 56, 480, 196));
  PanelRules->setFrameShape(QFrame::Panel);
  MemoRules = AddTextPane(PanelRules, "MemoRules", QRect(2, 2, 476, 192));
  MemoRules->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  ListBox1 = new QListWidget(PanelMain);
  ListBox1->setObjectName("ListBox1");
  scale_.Place(ListBox1, QRect(612, 40, 176, 155));
  ListBox1->setFocusPolicy(Qt::NoFocus);

  PanelZmTable = AddPanel(PanelMain, "PanelZmTable", QRect(207, 37, 576, 486));
  PanelZmTable->setFrameShape(QFrame::Box);
  PanelZmTable->setLineWidth(2);
  Imagezm1 = AddLabel(PanelZmTable, "Imagezm1", QString(), QRect(0, 0, 576, 486));
  Imagezm2 = AddLabel(PanelZmTable, "Imagezm2", QString(), QRect(0, 0, 576, 486));
  ShowKeyTables();
}

void TFormMain::ShowKeyTables() {
  // Enlarged, the pictures drawn at twice their size stay sharp.
  const QString size = scale_.Factor() > 1 ? QStringLiteral("@2x") : QString();
  ShowProgramPicture(Imagezm1, dataFolder_, QStringLiteral("keytable1%1.png").arg(size), Qt::white);
  ShowProgramPicture(Imagezm2, dataFolder_, QStringLiteral("keytable2%1.png").arg(size), Qt::white);
}

void TFormMain::BuildTestPane() {
  // Beside the answer box, clear of the window's clock.
  PanelTestInfo = AddPanel(PanelMain, "PanelTestInfo", QRect(612, 444, 178, 42));
  AddLabel(PanelTestInfo, "LabelTestTimeCaption", QStringLiteral("测试计时"), QRect(0, 0, 70, 20));
  LabelTestTime = AddLabel(PanelTestInfo, "LabelTestTime", QString(), QRect(74, 0, 104, 20));
  AddLabel(PanelTestInfo, "LabelProcessCaption", QStringLiteral("进度:"), QRect(0, 21, 70, 20));
  LabelProcess = AddLabel(PanelTestInfo, "LabelProcess", QString(), QRect(74, 21, 104, 20));

  // The test pane; the unit test run lays its text out here.
  PanelTest = AddPanel(PanelMain, "PanelTest", QRect(207, 37, 585, 494));
  Fill(PanelTest, kPanelColour);
  RichEditTest =
      PlaceTextPane(new JoinedTextPane(PanelTest), "RichEditTest", QRect(0, 0, 585, 402));
  scale_.SetFont(RichEditTest, PixelFace(QStringLiteral("宋体"), 24));
  RichEditTest->document()->setDocumentMargin(kTestPaneMargin);
  SetTextColour(RichEditTest, kClockColour);
  // Answered pieces take the pane's own colour and vanish.
  QPalette testPalette = RichEditTest->palette();
  testPalette.setColor(QPalette::Base, kPanelColour);
  RichEditTest->setPalette(testPalette);
  // Room for the answer box, centred under the text.
  Panel1 = AddPanel(PanelTest, "Panel1", QRect((585 - 220) / 2, 402, 220, 50));
  PanelPrompt = AddLabel(PanelTest, "PanelPrompt", QString(), QRect(0, 452, 585, 20));
  PanelPrompt->setAlignment(Qt::AlignCenter);
  PanelPage = AddLabel(PanelTest, "PanelPage", QString(), QRect(0, 472, 585, 20));
  PanelPage->setAlignment(Qt::AlignCenter);
  MovesWindow(PanelTest);
  PanelTestInfo->raise();
}

void TFormMain::BuildLibraryPanel() {
  PanelSelectLibs = AddPanel(this, "PanelSelectLibs", QRect(0, 0, 794, 532));
  PanelSelectLibs->setFrameShape(QFrame::Panel);
  PanelSelectLibs->setFrameShadow(QFrame::Raised);
  Fill(PanelSelectLibs, kPanelColour);
  MovesWindow(PanelSelectLibs);
  QLabel* title = AddLabel(PanelSelectLibs, "LabelSelectLibsTitle", QStringLiteral("选择单元库"),
                           QRect(8, 6, 295, 26));
  title->setAlignment(Qt::AlignCenter);
  scale_.SetFont(title, PixelFace(QStringLiteral("宋体"), 19));

  // One selection across all groups: a unit is one library, whichever group shows it.
  auto* group = new QButtonGroup(PanelSelectLibs);
  const auto& groups = LibraryGroups();
  const auto& buttons = LibraryButtons();
  int columnTop[2] = {36, 36};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int column = groups[g].column;
    int count = 0;
    for (const LibraryButton& b : buttons) count += b.group == static_cast<int>(g) ? 1 : 0;
    const int height = 24 + count * 21 + 6;
    auto* box = new QGroupBox(FromCp936(groups[g].title, LineBreaks::kKept), PanelSelectLibs);
    box->setObjectName(QStringLiteral("GroupBoxLibs%1").arg(g));
    scale_.Place(box, QRect(8 + column * 150, columnTop[column], 145, height));
    columnTop[column] += height + 4;
    int top = 22;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i].group != static_cast<int>(g)) continue;
      auto* radio = new QRadioButton(FromCp936(buttons[i].caption, LineBreaks::kKept), box);
      radio->setObjectName(QStringLiteral("RadioButton%1").arg(i));
      radio->setProperty("Tag", buttons[i].tag);
      radio->setProperty("Hint", FromCp936(buttons[i].helpKey, LineBreaks::kKept));
      scale_.Place(radio, QRect(10, top, 130, 20));
      top += 21;
      group->addButton(radio, static_cast<int>(i));
      if (LibraryRadioButtons.size() <= i) LibraryRadioButtons.resize(i + 1);
      LibraryRadioButtons[i] = radio;
      const auto index = static_cast<std::int32_t>(i);
      connect(radio, &QRadioButton::clicked, this,
              [this, index] { Handle([this, index] { core_->RadioButton0Click(index); }); });
    }
  }

  MemoHelp = new QTextEdit(PanelSelectLibs);
  MemoHelp->setObjectName("MemoHelp");
  scale_.Place(MemoHelp, QRect(308, 10, 478, 481));
  MemoHelp->setReadOnly(true);
  MemoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scale_.SetFont(MemoHelp, PointFace(QStringLiteral("宋体"), 11));
  MemoHelp->hide();

  SpeedButtonOk = AddSpeedButton(PanelSelectLibs, "SpeedButtonOk", QStringLiteral("开始训练"),
                                 QRect(320, 497, 140, 28));
  SpeedButton1 = AddSpeedButton(PanelSelectLibs, "SpeedButton1", QStringLiteral("开始测试"),
                                QRect(483, 497, 140, 28));
  SpeedButton4 = AddSpeedButton(PanelSelectLibs, "SpeedButton4", QStringLiteral("取消"),
                                QRect(646, 497, 140, 28));
  for (QPushButton* b : {SpeedButtonOk, SpeedButton1, SpeedButton4}) b->setFlat(false);
  connect(SpeedButtonOk, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButtonOkClick(); }); });
  connect(SpeedButton1, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButton1Click(); }); });
  connect(SpeedButton4, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButton4Click(); }); });
  PanelSelectLibs->hide();
}

void TFormMain::BuildLaterPanels() {
  // The settings panel and the test history fill these.
  PanelSetup = AddPanel(this, "PanelSetup", QRect(0, 0, 402, 300));
  PanelSetup->hide();
  PanelTestResult = AddPanel(this, "PanelTestResult", QRect(0, 0, 793, 532));
  PanelTestResult->hide();
  BuildResultPanel();
}

}  // namespace zm::trainer
