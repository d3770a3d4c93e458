#include "lookup/ui/form_main.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "lookup/ui/code_box_lines.h"
#include "lookup/ui/form_angel.h"
#include "lookup/ui/limited_text_edit.h"
#include "lookup/ui/program_pictures.h"
#include "platform/clipboard_changes.h"
#include "platform/qt_text.h"
#include "platform/root_font.h"
#include "platform/taskbar_button.h"
#include "platform/virtual_keys.h"
#include "platform/window_drag.h"

namespace zm {
namespace {

constexpr int kBorder = 2;  // around the client area on every side
constexpr int kStripWidth = 25;
constexpr int kCodeBoxTop = 1;
constexpr int kNormalCodeBoxHeight = 64;
constexpr int kMonitorCodeBoxHeight = 26;
constexpr int kInputTop = 67;
constexpr int kInputHeight = 25;
// The widest the strip grows for a long line; beyond it the code box wraps its text.
constexpr int kWidestStrip = 2 * LookupDisplay::kNormalWidth;
// What an input method's committed text counts as: the key it processed.
constexpr int kProcessKey = 229;
constexpr int kKeyL = 76;

const QColor kInactiveCaptionGradient(215, 228, 242);
const QColor kStripBlue(27, 70, 150);
const QColor kBoxGrey(230, 231, 232);

QFont SongFont(int pixels, bool bold = false) {
  QFont font(kSongFace);
  // The size is in pixels, like the fixed geometry of the controls; a size in points would grow
  // with the screen's resolution setting and no longer fit them.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                   const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

// A label grows about its middle to the height its text needs, so that no line of it is cut.
void GrowToText(QLabel* label) {
  const int needed =
      label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
  if (needed <= label->height()) return;
  QRect grown = label->geometry();
  grown.setTop(grown.top() - (needed - grown.height()) / 2);
  grown.setHeight(needed);
  label->setGeometry(grown);
}

QTextEdit* CodeBoxEdit(QWidget* parent) {
  auto* box = new QTextEdit(parent);
  box->setObjectName(QStringLiteral("RichEditBm"));
  box->setReadOnly(true);
  // The menu of this box is codepeek's own, opened on the right button's release.
  box->setContextMenuPolicy(Qt::PreventContextMenu);
  return box;
}

void StyleBox(QTextEdit* box) {
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  box->setLineWidth(1);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Qt's default margin of 4 would take too much of boxes this low.
  box->document()->setDocumentMargin(1);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, kBoxGrey);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
}

}  // namespace

TFormMain::TFormMain(const std::filesystem::path& programFolder,
                     const std::filesystem::path& settingsFile)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      programFolder_(programFolder),
      menu_(settings_),
      clipboardChangesTold_(ClipboardChangesAreTold()) {
  setObjectName(QStringLiteral("TFormMain"));
  setWindowTitle(QStringLiteral("青禾学苑 编码查询"));
  setFont(SongFont(16));
  // The strip is seldom the active window (the monitor watches copies made in others), yet the
  // code box's tooltip holds what it had to cut.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kInactiveCaptionGradient);
  setPalette(palette);
  CreateControls();
  CreateMenu();
  ApplyGeometry();

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  MoveWindowTo({screen.width() - width() - 3, screen.height() - height() - 35});
  LoadSettings(settingsFile);
}

void TFormMain::CreateContents() {
  const QPixmap background = LoadPicture(programFolder_, "lookup_background.png");
  if (background.isNull()) {
    Image1->setAutoFillBackground(true);  // the window's plain colour
  } else {
    Image1->setPixmap(background);
  }

  RichEditBm = CodeBoxEdit(client_);
  StyleBox(RichEditBm);
  RichEditBm->viewport()->installEventFilter(this);

  RichEditHz = new LimitedTextEdit(kInputMaxLength, client_);
  RichEditHz->setObjectName(QStringLiteral("RichEditHz"));
  StyleBox(RichEditHz);
  // The input box's text is centred, whatever it holds; the option keeps the box's one line.
  QTextOption centred = RichEditHz->document()->defaultTextOption();
  centred.setAlignment(Qt::AlignHCenter);
  RichEditHz->document()->setDefaultTextOption(centred);
  connect(RichEditHz, &LimitedTextEdit::KeyReleased, this,
          [this](int qtKey, Qt::KeyboardModifiers modifiers) {
            RichEditHzKeyUp(VirtualKeyFromQt(qtKey, modifiers));
          });
  connect(RichEditHz, &LimitedTextEdit::TextCommitted, this,
          [this] { RichEditHzKeyUp(kProcessKey); });

  ApplyGeometry();
  ShowCodeBox({LookupDisplay::InitialText(), false}, LookupDisplay::kNormalWidth);
  for (QWidget* box : {static_cast<QWidget*>(RichEditBm), static_cast<QWidget*>(RichEditHz)})
    box->show();
  // Typing starts in the input box.
  RichEditHz->setFocus();
}

void TFormMain::FinishStart() {
  setWindowIcon(ProgramIcon(programFolder_));
  CreateTrayIcon();
  hotKeys_ = GlobalHotKeys::Create(QStringLiteral("org.qinghe.codepeek"),
                                   QStringLiteral("显示或隐藏编码查询窗口"));
  connect(hotKeys_.get(), &GlobalHotKeys::Pressed, this, &TFormMain::HotKeyPressed);
  // The menu shows the key the desktop bound, which may not be the one asked for.
  connect(hotKeys_.get(), &GlobalHotKeys::Bound, this, &TFormMain::ShowMenuState);
  connect(hotKeys_.get(), &GlobalHotKeys::Refused, this, &TFormMain::ShowMenuState);
  // A key that another program holds leaves codepeek without its hot key, silently.
  hotKeys_->Register(kHotKeyId, HotKey{kKeyL, kHotKeyCtrl | kHotKeyAlt | kHotKeyShift});
  ShowMenuState();
}

// Drags and clicks on the code box only record the position. This writes it back if nothing has
// saved it since, provided the settings came from an existing file.
TFormMain::~TFormMain() { settings_.WriteBackAtExit(); }

void TFormMain::CreateControls() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));

  Image1 = new QLabel(client_);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setCursor(Qt::PointingHandCursor);

  Panel1 = new QWidget(client_);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true);
  QPalette strip = Panel1->palette();
  strip.setColor(QPalette::Window, kStripBlue);
  Panel1->setPalette(strip);

  LabelTitle =
      WhiteLabel(Panel1, "LabelTitle", QStringLiteral("青禾学苑"), {6, 17, 15, 60}, SongFont(15));
  LabelTitle->setWordWrap(true);
  Label1 = WhiteLabel(Panel1, "Label1", QStringLiteral("郑"), {7, 13, 12, 12}, SongFont(12));
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->hide();
  Label3 = WhiteLabel(Panel1, "Label3", QStringLiteral("查询"), {1, 80, 24, 13}, SongFont(12));
  Label2 = WhiteLabel(Panel1, "Label2", QStringLiteral("-"), {4, -1, 17, 16}, SongFont(16, true));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The foot label ends at the strip's foot in the normal layout, and the title stands above it.
  for (QLabel* label : {LabelTitle, Label1, Label3}) GrowToText(label);
  const int foot = kNormalHeight - 2 * kBorder;
  if (Label3->geometry().bottom() >= foot) Label3->move(Label3->x(), foot - Label3->height());
  if (LabelTitle->geometry().bottom() >= Label3->y())
    LabelTitle->move(LabelTitle->x(), Label3->y() - LabelTitle->height());

  SpeedButton1 = new QToolButton(Panel1);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setGeometry(5, 4, 16, 7);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  connect(SpeedButton1, &QToolButton::clicked, this, &TFormMain::SpeedButton1Click);

  ListBox = new QListWidget(this);
  ListBox->setObjectName(QStringLiteral("ListBox"));
  ListBox->hide();

  for (QWidget* w : {static_cast<QWidget*>(Image1), Panel1, static_cast<QWidget*>(LabelTitle),
                     static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label3)}) {
    w->installEventFilter(this);
  }

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(1);
  connect(Timer, &QTimer::timeout, this, &TFormMain::TimerTimer);
  Timer->start();

  TimerMonitor = new QTimer(this);
  TimerMonitor->setObjectName(QStringLiteral("TimerMonitor"));
  TimerMonitor->setInterval(500);
  connect(TimerMonitor, &QTimer::timeout, this, &TFormMain::TimerMonitorTimer);
  // Queued: the clipboard is read once the window system's notice has been handled.
  connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &TFormMain::ClipboardChanged,
          Qt::QueuedConnection);
}

// The angel must already hold its dictionary, because codeTable() and decompTable() dereference
// it. display_ keeps references to both tables, so the angel and that dictionary must outlive it.
void TFormMain::AttachDictionary(TFormAngel& angel) {
  angel_ = &angel;
  display_ = std::make_unique<LookupDisplay>(angel.codeTable(), angel.decompTable());
  display_->ShowInitialText();  // what the box shows since the window was made
  // What was typed while the dictionary loaded is looked up now; its key release found
  // nothing to look it up in. The monitor takes the clipboard at once, as its tick would.
  if (menu_.monitor()) {
    TimerMonitorTimer();
  } else if (!RichEditHz->toPlainText().isEmpty()) {
    RichEditHzKeyUp(kPasteKey);
  }
}

void TFormMain::LoadSettings(const std::filesystem::path& path) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const StoredPlacement placement =
      menu_.LoadSettings(path, {screen.width(), screen.height(), width(), height()});
  // LoadSettings of the menu reads Left before Top and stops at the first gap. A missing Left
  // therefore leaves both sides at the default place, a missing Top only the vertical one.
  MoveWindowTo({placement.left.value_or(x()), placement.top.value_or(y())});
  ApplyStayOnTop();
  // This may start the monitor timer before there is a dictionary; its ticks return at once until
  // display_ is set.
  ApplyMonitorMode();
  ShowMenuState();
  if (menu_.monitor()) show();
}

// Lays out everything from windowWidth_ and the monitor switch, so it must be called after either
// changes. A width of 225 gives a client area of 225 - 4 = 221 and boxes of 221 - 25 = 196; a
// width of 260 gives 256 and 231. These match the box widths that LookupDisplay reports.
void TFormMain::ApplyGeometry() {
  const int height = menu_.monitor() ? kMonitorHeight : kNormalHeight;
  const int clientWidth = windowWidth_ - 2 * kBorder;
  const int clientHeight = height - 2 * kBorder;
  const int boxWidth = clientWidth - kStripWidth;
  setFixedSize(windowWidth_, height);
  client_->setGeometry(kBorder, kBorder, clientWidth, clientHeight);
  Panel1->setGeometry(0, 0, kStripWidth, clientHeight);
  Image1->setGeometry(kStripWidth, 0, boxWidth, clientHeight);
  if (!RichEditBm) return;  // made with the contents, once the window is shown
  RichEditBm->setGeometry(kStripWidth, kCodeBoxTop, boxWidth,
                          menu_.monitor() ? kMonitorCodeBoxHeight : kNormalCodeBoxHeight);
  RichEditHz->setGeometry(kStripWidth, kInputTop, boxWidth, kInputHeight);
}

void TFormMain::ApplyStayOnTop() {
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, menu_.stayOnTop());
  // Leaves the window system alone when nothing changes.
  if (flags == windowFlags()) return;
  // Told to the window system directly, so that a shown window is not hidden and re-made.
  overrideWindowFlags(flags);
  // Before the native window exists there is no handle to tell; it is then created with the flags
  // stored above.
  if (windowHandle()) windowHandle()->setFlags(flags);
}

void TFormMain::ApplyMonitorMode() {
  // Where copies are told, the monitor looks at the clipboard only then, and is idle while
  // nothing is copied; elsewhere it asks every 500 ms.
  if (menu_.monitor() && !clipboardChangesTold_) {
    TimerMonitor->start();
  } else {
    TimerMonitor->stop();
  }
  ApplyGeometry();
  LabelTitle->setVisible(!menu_.monitor());
  Label1->setVisible(menu_.monitor());
  // The box's height changed: its lines are laid out again, whole.
  if (display_) ShowCodeBox(display_->codeBox(), display_->windowWidth());
}

void TFormMain::ShowCodeBox(const CodeBox& box, int leastWidth) {
  const QString text = FromCp936(box.text, LineBreaks::kCrLfAsLf);
  RichEditBm->setPlainText(text);
  QTextCursor cursor(RichEditBm->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat alignment;
  alignment.setAlignment(box.leftAligned ? Qt::AlignLeft : Qt::AlignHCenter);
  cursor.mergeBlockFormat(alignment);
  ApplyRootFont(*RichEditBm);
  const int longestLine =
      BoxWidthForLongestLine(*RichEditBm, menu_.monitor()) + windowWidth_ - RichEditBm->width();
  SetStripWidth(std::clamp(longestLine, leastWidth, kWidestStrip));
  // What had to be cut is there in full when the pointer rests on the box.
  RichEditBm->setToolTip(KeepWholeLines(*RichEditBm) ? WholeTextToolTip(text) : QString());
}

void TFormMain::SetStripWidth(int width) {
  if (width == windowWidth_) return;
  // The right edge stays where it is.
  MoveWindowTo(pos() + QPoint(windowWidth_ - width, 0));
  windowWidth_ = width;
  ApplyGeometry();
}

void TFormMain::ShowWindowInFront() {
  show();
  raise();
  activateWindow();
}

void TFormMain::MoveWindowTo(QPoint position) {
  // Cleared before the move, so that moveEvent does not record a place chosen by the program as
  // one the user dragged the window to.
  dragging_ = false;
  move(position);
}

void TFormMain::FocusInputIfVisible() {
  if (isVisible()) RichEditHz->setFocus();
}

std::string TFormMain::InputText() const {
  return ToCp936(RichEditHz->toPlainText(), LineBreaks::kCrLfAsLf);
}

void TFormMain::PasteClipboardIntoInput() {
  // The box keeps what fits of it. The text is cut before the box takes it in: laying out
  // megabytes copied from a document, at every monitor tick, would keep the program busy for
  // good. At most two UTF-16 units (a CR LF, a surrogate pair) make one of the box's characters,
  // and a word copied from a pane that joins its characters holds a joiner after each, which the
  // box drops.
  const QString text = QGuiApplication::clipboard()->text();
  RichEditHz->SetTextWithCaretAtEnd(text.left(3 * RichEditHz->maxLength()));
}

// Serves the strip's parts and the code box's viewport. A press on a part starts a drag and is
// swallowed; a press on the code box passes through, so its text can still be selected. Releases
// are never swallowed: they record the top for the code box and open the menu for the right
// button.
bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  // Filtered events (a show in the constructor) may come before the code box is made.
  const bool onCodeBox = RichEditBm != nullptr && watched == RichEditBm->viewport();
  if (event->type() == QEvent::MouseButtonPress && !onCodeBox) {
    FormMouseDown(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<QMouseEvent*>(event);
    if (onCodeBox) RichEditBmMouseUp();
    const bool opensMenu =
        onCodeBox || watched == LabelTitle || watched == Label1 || watched == Label3;
    if (opensMenu && release->button() == Qt::RightButton)
      PopupMenu1->popup(release->globalPosition().toPoint());
  }
  return false;
}

void TFormMain::mousePressEvent(QMouseEvent* event) { FormMouseDown(this, *event); }

void TFormMain::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (dragging_) menu_.RecordPosition(x(), y());
}

// However the strip is shown or hidden (the menu, its button, the hot key, the tray icon, the
// clipboard query), the menu then offers the other.
void TFormMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ShowMenuState();
}

void TFormMain::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!isVisible()) menu_.StripHidden();
  ShowMenuState();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing the strip ends the program, whatever other window is open.
  QCoreApplication::quit();
}

// Records the place at the press as well, so the settings hold it even if no move follows.
void TFormMain::FormMouseDown(QWidget* pressed, const QMouseEvent& event) {
  dragging_ = true;
  menu_.RecordPosition(x(), y());
  StartWindowDrag(pressed, event);
}

void TFormMain::RichEditBmMouseUp() { menu_.RecordTop(y()); }

void TFormMain::RichEditHzKeyUp(int key) {
  if (key == vk::kReturn) {
    RichEditHz->SetTextWithCaretAtEnd(
        FromCp936(LookupDisplay::TidyInput(InputText()), LineBreaks::kCrLfAsLf));
    return;
  }
  if (!display_) return;
  display_->Lookup(InputText(), menu_.monitor(), menu_.upperCase());
  ListBox->clear();
  for (const std::string& line : display_->resultList())
    ListBox->addItem(FromCp936(line, LineBreaks::kCrLfAsLf));
  ShowCodeBox(display_->codeBox(), display_->windowWidth());
}

void TFormMain::HotKeyPressed() {
  // A window covered by others still counts as visible, so the key hides it and does not bring it
  // to the front.
  if (isVisible()) {
    hide();
  } else {
    ShowWindowInFront();
  }
}

void TFormMain::TimerTimer() {
  Timer->stop();
  SetTaskbarButtonShown(this, false);
}

void TFormMain::ClipboardChanged(QClipboard::Mode mode) {
  if (mode == QClipboard::Clipboard && menu_.monitor() && clipboardChangesTold_)
    TimerMonitorTimer();
}

void TFormMain::TimerMonitorTimer() {
  if (!display_) return;  // the text is taken once it can be looked up
  PasteClipboardIntoInput();
  const QString text = RichEditHz->toPlainText();
  // Compares what the box kept, not the clipboard itself, so a change beyond the box's limit
  // starts no lookup. An unchanged text is skipped too; otherwise each tick would repeat the
  // lookup.
  if (text != LastClipText) {
    display_->ClearCodeBox();
    RichEditHzKeyUp(kPasteKey);
  }
  LastClipText = text;
}

void TFormMain::SpeedButton1Click() { hide(); }

}  // namespace zm
