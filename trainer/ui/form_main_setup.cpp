// The settings panel "参数设置": display case, show/hide hot key, tail-training size and rounds.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "platform/wayland_session.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/hot_key_box.h"
#include "trainer/ui/palette.h"
#include "trainer/ui/program_pictures.h"
#include "trainer/ui/window_fonts.h"

namespace zm::trainer {
namespace {

constexpr int kPanelWidth = 402;
constexpr int kPanelHeight = 280;

QGroupBox* AddGroup(const PanelScale& scale, QWidget* parent, const char* name,
                    const QString& title, const QRect& geometry) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(name);
  scale.Place(group, geometry);
  return group;
}

QSpinBox* AddSpinBox(const PanelScale& scale, QWidget* parent, const char* name,
                     const QRect& geometry) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  scale.Place(box, geometry);
  return box;
}

}  // namespace

void TFormMain::BuildSettingsPanel() {
  scale_.Place(PanelSetup, QRect(0, 0, kPanelWidth, kPanelHeight));
  PanelSetup->setFrameShape(QFrame::Panel);
  PanelSetup->setFrameShadow(QFrame::Raised);
  ImageSetup =
      AddLabel(PanelSetup, "ImageSetup", QString(), QRect(0, 0, kPanelWidth, kPanelHeight));
  ShowProgramPicture(ImageSetup, dataFolder_, QStringLiteral("setup_background.png"), kPanelColour);
  QLabel* title = AddLabel(PanelSetup, "LabelSetupTitle", QStringLiteral("参数设置"),
                           QRect(0, 8, kPanelWidth, 30));
  title->setAlignment(Qt::AlignCenter);
  scale_.SetFont(title, PixelFace(QStringLiteral("宋体"), 19));

  RadioGroupDisplayType = AddGroup(scale_, PanelSetup, "RadioGroupDisplayType",
                                   QStringLiteral("显示方式"), QRect(16, 44, 176, 88));
  const QString displayCases[] = {QStringLiteral("大写显示"), QStringLiteral("小写显示")};
  for (int i = 0; i < 2; ++i) {
    auto* radio = new QRadioButton(displayCases[i], RadioGroupDisplayType);
    radio->setObjectName(QStringLiteral("RadioGroupDisplayType%1").arg(i));
    scale_.Place(radio, QRect(16, 26 + i * 28, 140, 22));
    DisplayTypeButtons.push_back(radio);
    connect(radio, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) core_->ChooseDisplayType(i);
    });
  }

  QGroupBox* hotKeys = AddGroup(scale_, PanelSetup, "GroupBoxHotKey", QStringLiteral("快捷键定义"),
                                QRect(16, 140, 176, 88));
  AddLabel(hotKeys, "LabelShowHide", QStringLiteral("显示/隐藏窗口"), QRect(12, 24, 160, 20));
  // Where the desktop binds the key (the portal), the label names the key it chose.
  const auto showBound = [this, label = hotKeys->findChild<QLabel*>("LabelShowHide")] {
    const QString bound = hotKeys_->BoundTrigger(kShowHideHotKeyId);
    label->setText(bound.isEmpty() ? QStringLiteral("显示/隐藏窗口")
                                   : QStringLiteral("桌面绑定：") + bound);
  };
  connect(hotKeys_.get(), &GlobalHotKeys::Bound, this, showBound);
  connect(hotKeys_.get(), &GlobalHotKeys::Refused, this, showBound);
  // A Wayland desktop that binds no keys for programs: the learner binds the toggle command.
  if (!hotKeys_->IsSystemWide() && IsWaylandSession()) {
    QLabel* label = hotKeys->findChild<QLabel*>("LabelShowHide");
    label->setText(QStringLiteral("桌面不提供全局热键"));
    label->setToolTip(
        QStringLiteral("请在桌面的键盘设置里把命令 rootdrill --toggle 绑定到一个键，"
                       "用它显示或隐藏窗口。"));
  }
  HotKey = new HotKeyBox(hotKeys);
  HotKey->setObjectName("HotKey");
  scale_.Place(HotKey, QRect(12, 48, 150, 26));
  // The box holds the setting itself: what is typed there is registered and stored.
  connect(HotKey, &HotKeyBox::ValueEdited, this,
          [this](int value) { core_->SetShowHideHotKey(value); });

  QGroupBox* rounds = AddGroup(scale_, PanelSetup, "GroupBoxTailTrainMaxCount",
                               QStringLiteral("末位训练次数"), QRect(210, 44, 176, 88));
  CSpinEditCSpinEditTailTrainMaxCount =
      AddSpinBox(scale_, rounds, "CSpinEditCSpinEditTailTrainMaxCount", QRect(12, 34, 80, 28));
  connect(CSpinEditCSpinEditTailTrainMaxCount, &QSpinBox::valueChanged, this,
          [this](int value) { core_->EditTailTrainRounds(value); });
  CheckBoxAutoTailTrainCount = new QCheckBox(QStringLiteral("自动确定"), rounds);
  CheckBoxAutoTailTrainCount->setObjectName("CheckBoxAutoTailTrainCount");
  scale_.Place(CheckBoxAutoTailTrainCount, QRect(100, 38, 70, 22));
  // Set only from the learner's document.
  CheckBoxAutoTailTrainCount->hide();

  QGroupBox* size = AddGroup(scale_, PanelSetup, "GroupBoxTailTrainItemsCount",
                             QStringLiteral("末位训练数量"), QRect(210, 140, 176, 88));
  AddLabel(size, "LabelTailTrainItemsCount", QStringLiteral("数 量："), QRect(12, 38, 56, 20));
  CSpinEditTailTrainItemsCount =
      AddSpinBox(scale_, size, "CSpinEditTailTrainItemsCount", QRect(70, 34, 90, 28));
  connect(CSpinEditTailTrainItemsCount, &QSpinBox::valueChanged, this,
          [this](int value) { core_->EditTailTrainItemsCount(value); });

  SpeedButton3 =
      AddSpeedButton(PanelSetup, "SpeedButton3", QStringLiteral("确　认"), QRect(60, 238, 120, 30));
  SpeedButton5 = AddSpeedButton(PanelSetup, "SpeedButton5", QStringLiteral("取　消"),
                                QRect(222, 238, 120, 30));
  for (QPushButton* b : {SpeedButton3, SpeedButton5}) b->setFlat(false);
  connect(SpeedButton3, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButton3Click(); }); });
  connect(SpeedButton5, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButton5Click(); }); });
  connect(SpeedButtonSetup, &QPushButton::clicked, this,
          [this] { Handle([this] { core_->SpeedButtonSetupClick(); }); });
}

void TFormMain::PlaceSettingsPanel() {
  // Right of the window's centre, where the drill's item panel was.
  PanelSetup->resize(scale_.Rect(QRect(0, 0, kPanelWidth, kPanelHeight)).size());
  PanelSetup->move((width() - PanelSetup->width()) / 2 + scale_.Px(115),
                   (height() - PanelSetup->height()) / 2 + scale_.Px(20));
}

void TFormMain::RenderSettingsPanel() {
  const MainView& v = core_->View();
  PanelText->setVisible(v.PanelTextVisible);
  if (v.PanelSetupVisible && !PanelSetup->isVisible()) {
    // Filled from the settings each time the panel opens, then left to the learner.
    DisplayTypeButtons[v.RadioGroupDisplayType == 1 ? 1 : 0]->setChecked(true);
    const QSignalBlocker size(CSpinEditTailTrainItemsCount);
    CSpinEditTailTrainItemsCount->setRange(v.TailTrainItemsCountMin, v.TailTrainItemsCountMax);
    CSpinEditTailTrainItemsCount->setValue(v.CSpinEditTailTrainItemsCount);
    const QSignalBlocker rounds(CSpinEditCSpinEditTailTrainMaxCount);
    CSpinEditCSpinEditTailTrainMaxCount->setRange(1, 1000);
    CSpinEditCSpinEditTailTrainMaxCount->setValue(v.CSpinEditCSpinEditTailTrainMaxCount);
    PlaceSettingsPanel();
    PanelSetup->raise();
  }
  PanelSetup->setVisible(v.PanelSetupVisible);
  CheckBoxAutoTailTrainCount->setChecked(core_->Settings().AutoTailTrainCount());
  // While the count is decided automatically, the box shows it but cannot change it.
  CSpinEditCSpinEditTailTrainMaxCount->setEnabled(!core_->Settings().AutoTailTrainCount());
  if (HotKey->Value() != core_->Settings().HotKey()) HotKey->SetValue(core_->Settings().HotKey());
}

}  // namespace zm::trainer
