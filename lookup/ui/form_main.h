#pragma once
// TFormMain: codepeek's lookup strip. A borderless window at the bottom right of the screen
// with the vertical title strip, the code box above and the input box below, a tray icon with
// the popup menu, a global hot key that shows and hides it, and the clipboard monitor.

#include <QClipboard>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "lookup/core/lookup_display.h"
#include "lookup/core/lookup_menu.h"
#include "lookup/core/settings_file.h"
#include "platform/autostart.h"
#include "platform/global_hot_keys.h"
#include "platform/single_instance.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMouseEvent;
class QSystemTrayIcon;
class QTextEdit;
class QTimer;
class QToolButton;

namespace zm {

class LimitedTextEdit;
class TFormAngel;

class TFormMain : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHotKeyId = 2000;
  static constexpr int kNormalHeight = 97;
  static constexpr int kMonitorHeight = 32;
  static constexpr int kInputMaxLength = 16;

  // FormCreate: the strip's frame, placed and sized as the settings file (codepeek.ini) says.
  // `programFolder` holds the pictures; an empty `settingsFile` keeps the settings for this run
  // only.
  explicit TFormMain(const std::filesystem::path& programFolder,
                     const std::filesystem::path& settingsFile = "codepeek.ini");
  ~TFormMain() override;

  const std::filesystem::path& programFolder() const { return programFolder_; }

  // The background picture and the two text boxes, made right after the window is shown: the
  // window is mapped without waiting for the picture to be decoded and the fonts to be loaded
  // for the boxes' first layout, and the event loop paints its first frame with them.
  void CreateContents();

  // What the strip's first frame does not need, done once it is shown: the window and tray
  // icons and the global hot key.
  void FinishStart();

  // Where "随桌面启动" writes its autostart entry, and what the entry starts; none leaves the
  // item disabled.
  void SetAutostart(std::filesystem::path file, AutostartEntry entry);

  // The dictionary holder and help window, made after this window, once it holds the
  // dictionary. Until then a key release finds nothing to look up.
  void AttachDictionary(TFormAngel& angel);

  // The window's event handlers.
  void FormMouseDown(QWidget* pressed, const QMouseEvent& event);
  void RichEditBmMouseUp();
  void RichEditHzKeyUp(int key);
  void HotKeyPressed();
  void TimerTimer();
  void TimerMonitorTimer();
  // Another program copied (or this one did): the monitor looks at the new text.
  void ClipboardChanged(QClipboard::Mode mode);
  void TrayIcon1Restore();
  void SpeedButton1Click();
  void N1Click();
  void N2Click();
  void N3Click();
  void N4Click();
  void N5Click();
  void N6Click();
  void N7Click();
  void N8Click();
  // The session's end keeps the settings as N3 does; the session manager ends the program.
  void CommitSessionData();
  // A later start: Show brings the strip to the front, Toggle acts as the hot key does.
  void AnswerLaterStart(InstanceRequest request);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void CreateTrayIcon();
  void LoadSettings(const std::filesystem::path& path);
  void ApplyGeometry();
  void ApplyStayOnTop();
  // The clipboard timer, the one-line or normal layout and the title strip's label.
  void ApplyMonitorMode();
  void ShowMenuState();
  // The box's text, with the strip at least `leastWidth` wide and wider for a long line, up to
  // a limit; only whole lines show.
  void ShowCodeBox(const CodeBox& box, int leastWidth);
  // Keeps the strip's right edge where it is.
  void SetStripWidth(int width);
  void ShowWindowInFront();
  void MoveWindowTo(QPoint position);
  void FocusInputIfVisible();
  void PasteClipboardIntoInput();
  std::string InputText() const;
  // The key code that the clipboard query, the monitor and the dictionary's arrival pass to the
  // key handler: a lookup, as for any key but Enter.
  static constexpr int kPasteKey = 10;

  std::filesystem::path programFolder_;
  SettingsFile settings_;
  LookupMenu menu_;
  std::unique_ptr<LookupDisplay> display_;
  std::unique_ptr<GlobalHotKeys> hotKeys_;
  QPointer<TFormAngel> angel_;
  std::filesystem::path autostartFile_;
  AutostartEntry autostart_;
  QString LastClipText;
  const bool clipboardChangesTold_;
  // Set by a mouse-down that moves the window; the moves that follow are the user's.
  bool dragging_ = false;
  int windowWidth_ = LookupDisplay::kNormalWidth;

  QWidget* client_;
  QWidget* Panel1;
  QLabel* LabelTitle;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QToolButton* SpeedButton1;
  QLabel* Image1;
  QTextEdit* RichEditBm = nullptr;
  LimitedTextEdit* RichEditHz = nullptr;
  QListWidget* ListBox;
  QTimer* Timer;
  QTimer* TimerMonitor;
  QSystemTrayIcon* TrayIcon1 = nullptr;
  QMenu* PopupMenu1;
  QAction* N1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N5;
  QAction* N6;
  QAction* N7;
  QAction* N8;
};

}  // namespace zm
