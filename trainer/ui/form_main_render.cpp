// Showing the core's view: labels, panels, the item and the library panel.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "platform/qt_text.h"
#include "platform/root_font.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/palette.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

constexpr int kEditInputWidth = 200;

void ShowText(QLabel* label, const std::string& cp936) {
  const QString text = FromCp936(cp936, LineBreaks::kKept);
  if (label->text() != text) label->setText(text);
}

void ShowText(QPushButton* button, const std::string& cp936) {
  const QString text = FromCp936(cp936, LineBreaks::kKept);
  if (button->text() != text) button->setText(text);
}

void ShowPlainText(QTextEdit* pane, const std::string& cp936) {
  const QString text = FromCp936(cp936, LineBreaks::kKept);
  if (pane->toPlainText() != text) pane->setPlainText(text);
}

}  // namespace

void TFormMain::RenderView() {
  const MainView& v = core_->View();
  ShowText(LabelStatusName, v.LabelStatusName);
  ShowText(LabelLibName, v.LabelLibName);
  ShowText(LabelLibName1, v.LabelLibName1);
  ShowText(LabelTotalTime, v.LabelTotalTime);
  ShowText(LabelUnitTime, v.LabelUnitTime);
  ShowText(LabelThisTime, v.LabelThisTime);
  ShowText(LabelCount, v.LabelCount);
  ShowText(LabelGrade, v.LabelGrade);
  ShowText(LabelScore, v.LabelScore);
  ShowText(LabelRoundCount, v.LabelRoundCount);
  ShowText(LabelRightWrongCount, v.LabelRightWrongCount);
  ShowText(LabelAverageSpeed, v.LabelAverageSpeed);
  ShowText(LabelPrompt, v.LabelPrompt);
  ShowText(LabelProcess, v.LabelProcess);
  ShowText(LabelTestTime, v.LabelTestTime);
  ShowText(LabelClock, v.LabelClock);
  ShowText(SpeedButtonTrain, v.SpeedButtonTrain);

  PanelMain->setVisible(v.PanelMainVisible);
  PanelMain->setEnabled(v.PanelMainEnabled);
  PanelTestInfo->setVisible(v.PanelTestInfoVisible);
  PanelTest->setVisible(v.PanelTestVisible);
  PanelTestResult->setVisible(v.PanelTestResultVisible);
  PanelRules->setVisible(v.PanelRulesVisible);
  ShowPlainText(MemoRules, v.MemoRules);
  ShowText(PanelPrompt, v.PanelPrompt);

  PanelZmTable->setVisible(v.PanelZmTableVisible);
  Imagezm1->setVisible(v.ZmTablePicture == 1);
  Imagezm2->setVisible(v.ZmTablePicture != 1);
  if (v.PanelZmTableVisible) PanelZmTable->raise();
  // In the small layout the clock sits over the main panel's corner: it gives way to the key
  // table rather than draw over its edge.
  const QRect keyTable(PanelZmTable->mapTo(this, QPoint(0, 0)), PanelZmTable->size());
  LabelClock->setVisible(!(v.PanelZmTableVisible && keyTable.intersects(LabelClock->geometry())));

  ListBox1->setVisible(v.ListBox1Visible);
  // Each pass lists its own rows, however many the last one had.
  if (shownPassList_ != v.ListBox1) {
    shownPassList_ = v.ListBox1;
    ListBox1->clear();
    for (const std::string& row : v.ListBox1) ListBox1->addItem(FromCp936(row, LineBreaks::kKept));
  }
  ListBox1->setCurrentRow(v.ListBox1Selected);

  RenderItemPanel();
  RenderTestPane();
  RenderResultPanel();
  RenderLibraryPanel();
  RenderHints();
  RenderSettingsPanel();
  RenderHelpState();

  if (focusWanted_) {
    focusWanted_ = false;
    if (isVisible() && EditInput->isVisible() &&
        (PanelTest->isVisible() || PanelMain->isVisible()) && PanelMain->isEnabled()) {
      EditInput->setFocus();
    }
  }
}

void TFormMain::RenderItemPanel() {
  const MainView& v = core_->View();
  const QRect itemPanel = PanelScale::Designed(PanelText);
  scale_.Move(PanelText, QPoint(itemPanel.x(), v.PanelTextTop));

  if (shownItem_ != v.RichEditC) {
    shownItem_ = v.RichEditC;
    RichEditC->setPlainText(FromCp936(v.RichEditC, LineBreaks::kKept));
    ApplyRootFont(*RichEditC);
  }
  const QColor colour = v.RichEditCColour == ItemColour::Failed ? kFailedColour : kItemColour;
  if (RichEditC->palette().color(QPalette::Text) != colour) {
    QPalette palette = RichEditC->palette();
    palette.setColor(QPalette::Text, colour);
    RichEditC->setPalette(palette);
  }

  EditM->setText(FromCp936(v.EditM, LineBreaks::kKept));
  ShowText(PanelM, v.PanelMCaption);
  // The settings panel gives both boxes the face of its display case; until then, as designed.
  const QString codeFace =
      v.CodeFaces == CodeFace::Arial ? QStringLiteral("Arial") : QStringLiteral("宋体");
  scale_.SetFont(PanelM, PointFace(codeFace, v.PanelMFontSize));
  PanelM->setVisible(v.PanelMVisible);

  const QString inputFace =
      v.CodeFaces == CodeFace::Song ? QStringLiteral("宋体") : QStringLiteral("Arial");
  scale_.SetFont(EditInput, PointFace(inputFace, v.EditInputFontSize));
  scale_.Place(EditInput, QRect((itemPanel.width() - kEditInputWidth) / 2 + 2, 176, kEditInputWidth,
                                v.EditInputHeight));
  if (ToCp936(EditInput->text(), LineBreaks::kKept) != v.EditInput)
    EditInput->setText(FromCp936(v.EditInput, LineBreaks::kKept));

  const int below = v.PanelTextTop + itemPanel.height();
  RichEditExample->setVisible(v.RichEditExampleVisible);
  scale_.Move(RichEditExample, QPoint(PanelScale::Designed(RichEditExample).x(), below + 2));
  scale_.Move(LabelPrompt, QPoint(PanelScale::Designed(LabelPrompt).x(),
                                  below + (v.RichEditExampleVisible ? 46 : 6)));
}

void TFormMain::RenderLibraryPanel() {
  const MainView& v = core_->View();
  PanelSelectLibs->move(PanelMain->pos());
  PanelSelectLibs->setVisible(v.PanelSelectLibsVisible);
  if (v.PanelSelectLibsVisible) PanelSelectLibs->raise();
  if (v.CheckedLibButton >= 0 &&
      static_cast<std::size_t>(v.CheckedLibButton) < LibraryRadioButtons.size()) {
    LibraryRadioButtons[static_cast<std::size_t>(v.CheckedLibButton)]->setChecked(true);
  }
  ShowText(SpeedButtonOk, v.SpeedButtonOk);

  if (shownHelp_ != v.MemoHelp || shownHelpRootFont_ != v.MemoHelpRootFont) {
    shownHelp_ = v.MemoHelp;
    shownHelpRootFont_ = v.MemoHelpRootFont;
    MemoHelp->setPlainText(FromCp936(v.MemoHelp, LineBreaks::kKept));
    if (v.MemoHelpRootFont) ApplyRootFont(*MemoHelp);
  }
  MemoHelp->document()->setDocumentMargin(scale_.Px(v.MemoHelpWideBorder ? 10 : 0));
  MemoHelp->setVisible(v.MemoHelpVisible);
}

}  // namespace zm::trainer
