// codepeek's menu, opened from the code box and from the tray icon: its items and what they do.

#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <filesystem>
#include <system_error>

#include "lookup/ui/form_angel.h"
#include "lookup/ui/form_main.h"
#include "platform/global_hot_keys.h"
#include "platform/qt_text.h"
#include "platform/taskbar_button.h"
#include "platform/wayland_session.h"

namespace zm {
namespace {

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, bool checkable) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  item->setCheckable(checkable);
  return item;
}

}  // namespace

void TFormMain::CreateMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  N1 = MenuItem(PopupMenu1, "N1", QString(), false);
  N6 = MenuItem(PopupMenu1, "N6", QStringLiteral("编码大写显示"), true);
  N2 = MenuItem(PopupMenu1, "N2", QStringLiteral("总在最前面"), true);
  // A Wayland compositor places its windows itself and keeps none above the others on request.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    N2->setText(QStringLiteral("总在最前面（Wayland 下不可用）"));
    N2->setEnabled(false);
  }
  N4 = MenuItem(PopupMenu1, "N4", QStringLiteral("查询剪贴板"), false);
  N7 = MenuItem(PopupMenu1, "N7", QStringLiteral("监视剪贴板"), true);
  N8 = MenuItem(PopupMenu1, "N8", QStringLiteral("随桌面启动"), true);
  N8->setEnabled(false);
  N5 = MenuItem(PopupMenu1, "N5", QStringLiteral("帮　助"), false);
  N3 = MenuItem(PopupMenu1, "N3", QStringLiteral("退　出"), false);
  // The checks show the menu state; a click runs the command, which sets them again.
  connect(N1, &QAction::triggered, this, &TFormMain::N1Click);
  connect(N2, &QAction::triggered, this, &TFormMain::N2Click);
  connect(N3, &QAction::triggered, this, &TFormMain::N3Click);
  connect(N4, &QAction::triggered, this, &TFormMain::N4Click);
  connect(N5, &QAction::triggered, this, &TFormMain::N5Click);
  connect(N6, &QAction::triggered, this, &TFormMain::N6Click);
  connect(N7, &QAction::triggered, this, &TFormMain::N7Click);
  connect(N8, &QAction::triggered, this, &TFormMain::N8Click);
  ShowMenuState();
}

void TFormMain::CreateTrayIcon() {
  // A StatusNotifier host draws the themed icon by its name where the package installed it,
  // the pictures otherwise.
  TrayIcon1 = new QSystemTrayIcon(
      QIcon::fromTheme(QStringLiteral("org.qinghe.codepeek"), windowIcon()), this);
  TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
  TrayIcon1->setToolTip(QStringLiteral("青禾学苑 编码查询"));
  TrayIcon1->setContextMenu(PopupMenu1);
  connect(TrayIcon1, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            // A StatusNotifier host sends one activation for a click and never a double click.
            if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
              TrayIcon1Restore();
          });
  TrayIcon1->show();
}

void TFormMain::ShowMenuState() {
  // Where the desktop binds the key (the portal), the item names the key it chose.
  QString bound = hotKeys_ ? hotKeys_->BoundTrigger(kHotKeyId) : QString();
  // A Wayland desktop that binds no keys for programs: the user binds the toggle command.
  if (hotKeys_ && !hotKeys_->IsSystemWide() && IsWaylandSession()) {
    bound = QStringLiteral("无全局热键");
    N1->setToolTip(QStringLiteral("请在桌面的键盘设置里把命令 codepeek --toggle 绑定到一个键"));
    PopupMenu1->setToolTipsVisible(true);
  }
  N1->setText(FromCp936(menu_.showHideCaption(isVisible()), LineBreaks::kCrLfAsLf) +
              (bound.isEmpty() ? QString() : QLatin1Char('\t') + bound));
  N2->setChecked(menu_.stayOnTop());
  N6->setChecked(menu_.upperCase());
  N7->setChecked(menu_.monitor());
  // The desktop's own settings may remove the entry: the tick shows whether it is there.
  std::error_code error;
  N8->setChecked(!autostartFile_.empty() && std::filesystem::exists(autostartFile_, error));
}

void TFormMain::SetAutostart(std::filesystem::path file, AutostartEntry entry) {
  autostartFile_ = std::move(file);
  autostart_ = std::move(entry);
  N8->setEnabled(!autostartFile_.empty());
  ShowMenuState();
}

void TFormMain::TrayIcon1Restore() {
  SetTaskbarButtonShown(this, true);
  ShowWindowInFront();
}

void TFormMain::N1Click() {
  const bool show = !isVisible();
  menu_.WindowCommand(show);
  if (show) {
    ShowWindowInFront();
    FocusInputIfVisible();
  } else {
    hide();
  }
}

void TFormMain::N2Click() {
  menu_.ToggleStayOnTop();
  ApplyStayOnTop();
  ShowMenuState();
  FocusInputIfVisible();
}

void TFormMain::N3Click() {
  menu_.Quit(y());
  if (hotKeys_) hotKeys_->Unregister(kHotKeyId);
  close();
}

void TFormMain::N8Click() {
  std::error_code error;
  const bool on = !std::filesystem::exists(autostartFile_, error);
  if (on ? WriteAutostart(autostartFile_, autostart_) : RemoveAutostart(autostartFile_)) {
    menu_.ChooseStartWithDesktop(on);
  } else {
    QMessageBox::warning(this, QStringLiteral("codepeek"),
                         QStringLiteral("无法%1自动启动项：%2")
                             .arg(on ? QStringLiteral("写入") : QStringLiteral("删除"),
                                  QString::fromStdString(autostartFile_.string())));
  }
  ShowMenuState();
  FocusInputIfVisible();
}

void TFormMain::CommitSessionData() { menu_.Quit(y()); }

void TFormMain::AnswerLaterStart(InstanceRequest request) {
  if (request == InstanceRequest::Toggle) {
    HotKeyPressed();
  } else {
    ShowWindowInFront();
  }
}

void TFormMain::N4Click() {
  PasteClipboardIntoInput();
  RichEditHzKeyUp(kPasteKey);
  ShowWindowInFront();
  FocusInputIfVisible();
}

void TFormMain::N5Click() {
  if (angel_) angel_->ShowHelp();
  FocusInputIfVisible();
}

void TFormMain::N6Click() {
  menu_.ToggleUpperCase();
  ShowMenuState();
  FocusInputIfVisible();
}

void TFormMain::N7Click() {
  menu_.ToggleMonitor();
  ApplyMonitorMode();
  ApplyStayOnTop();
  ShowMenuState();
  if (menu_.monitor()) {
    show();
    // What is on the clipboard already is looked up now, as the first look of the monitor.
    TimerMonitorTimer();
  }
  FocusInputIfVisible();
}

}  // namespace zm
