// The result panel over the main panel: the test history as a chart page and a text page,
// with the buttons of both and the bar that names the keys.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/qt_text.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/history_chart.h"
#include "trainer/ui/palette.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

constexpr int kPageWidth = 779;

// The history text as the text box shows it: one line break per line.
QString PlainLines(const std::string& cp936) { return FromCp936(cp936, LineBreaks::kCrLfAsLf); }

}  // namespace

void TFormMain::BuildResultPanel() {
  PanelTestResult->setAutoFillBackground(true);
  QPalette palette = PanelTestResult->palette();
  palette.setColor(QPalette::Window, kPanelColour);
  PanelTestResult->setPalette(palette);

  PageControlHistory = new QTabWidget(PanelTestResult);
  PageControlHistory->setObjectName("PageControlHistory");
  scale_.Place(PageControlHistory, QRect(4, 4, 785, 486));
  PageControlHistory->setTabPosition(QTabWidget::South);
  PageControlHistory->setFocusPolicy(Qt::NoFocus);

  TabSheetTestResult = new QWidget;
  TabSheetTestResult->setObjectName("TabSheetTestResult");
  PageControlHistory->addTab(TabSheetTestResult, QStringLiteral("测试历史曲线"));
  Chart = new HistoryChart(TabSheetTestResult);
  scale_.Place(Chart, QRect(0, 0, kPageWidth, 418));
  Label13 = AddLabel(TabSheetTestResult, "Label13",
                     QStringLiteral("测试成绩 ＝ 平均速度 － 错误次数"), QRect(12, 424, 300, 26));
  SpeedButtonShowHitSpeed =
      AddSpeedButton(TabSheetTestResult, "SpeedButtonShowHitSpeed",
                     QStringLiteral("隐藏击键速度曲线"), QRect(470, 422, 150, 28));
  SpeedButton7 = AddSpeedButton(TabSheetTestResult, "SpeedButton7", QStringLiteral("清除历史记录"),
                                QRect(630, 422, 140, 28));
  CheckBoxShowHitSpeed = new QCheckBox(TabSheetTestResult);
  CheckBoxShowHitSpeed->setObjectName("CheckBoxShowHitSpeed");
  CheckBoxShowHitSpeed->hide();

  TabSheetSpeedCurve = new QWidget;
  TabSheetSpeedCurve->setObjectName("TabSheetSpeedCurve");
  PageControlHistory->addTab(TabSheetSpeedCurve, QStringLiteral("测试历史纪录"));
  Panel2 = AddLabel(TabSheetSpeedCurve, "Panel2", QStringLiteral("《青禾学苑》：测试历史记录"),
                    QRect(0, 0, kPageWidth, 32));
  Panel2->setAlignment(Qt::AlignCenter);
  scale_.SetFont(Panel2, PixelFace(QStringLiteral("宋体"), 18));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  RichEditTestHistory =
      AddTextPane(TabSheetSpeedCurve, "RichEditTestHistory", QRect(0, 34, kPageWidth, 384));
  RichEditTestHistory->setFrameShape(QFrame::StyledPanel);
  RichEditTestHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEditTestHistory->setLineWrapMode(QTextEdit::NoWrap);
  scale_.SetFont(RichEditTestHistory, PixelFace(QStringLiteral("宋体"), 15));
  SetHistoryTabStops();
  SpeedButton8 = AddSpeedButton(TabSheetSpeedCurve, "SpeedButton8",
                                QStringLiteral("复制测试历史记录"), QRect(600, 422, 170, 28));

  Panel3 = AddLabel(PanelTestResult, "Panel3",
                    QStringLiteral("回车键：进行单元测试    ESC键：进行单元训练"),
                    QRect(4, 492, 785, 36));
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel3->setIndent(12);
  SpeedButton6 = AddSpeedButton(PanelTestResult, "SpeedButton6", QStringLiteral("关 闭"),
                                QRect(690, 496, 90, 28));
  for (QPushButton* button : {SpeedButtonShowHitSpeed, SpeedButton7, SpeedButton8, SpeedButton6})
    button->setFlat(false);

  connect(SpeedButtonStatus, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButtonStatusClick(); }); });
  connect(SpeedButtonShowHitSpeed, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButtonShowHitSpeedClick(); }); });
  connect(SpeedButton7, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButton7Click(); }); });
  connect(SpeedButton8, &QPushButton::clicked, this, &TFormMain::SpeedButton8Click);
  connect(SpeedButton6, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButton6Click(); }); });
  connect(PageControlHistory, &QTabWidget::currentChanged, this, [this](int page) {
    if (core_->View().PageControlHistory != page)
      Handle([this, page] { core_->TurnHistoryPage(page); });
  });
}

void TFormMain::SetHistoryTabStops() {
  // One column of the report is 32 half-width places, as its fields are laid out.
  RichEditTestHistory->setTabStopDistance(
      RichEditTestHistory->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 32);
}

void TFormMain::RenderResultPanel() {
  const MainView& v = core_->View();
  PanelTestResult->setGeometry(PanelMain->geometry());
  if (v.PanelTestResultVisible) PanelTestResult->raise();
  if (PageControlHistory->currentIndex() != v.PageControlHistory)
    PageControlHistory->setCurrentIndex(v.PageControlHistory);
  if (shownHistory_ != v.RichEditTestHistory) {
    shownHistory_ = v.RichEditTestHistory;
    RichEditTestHistory->setPlainText(PlainLines(v.RichEditTestHistory));
  }
  Chart->ShowSeries(v.Series1, v.Series2, v.Series3, core_->Settings().ShowHitSpeed());
  SpeedButtonShowHitSpeed->setText(FromCp936(v.SpeedButtonShowHitSpeed, LineBreaks::kKept));
  CheckBoxShowHitSpeed->setChecked(core_->Settings().ShowHitSpeed());
}

void TFormMain::SpeedButton8Click() {
  RichEditTestHistory->selectAll();
  QApplication::clipboard()->setText(RichEditTestHistory->toPlainText());
}

}  // namespace zm::trainer
