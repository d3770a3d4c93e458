/*
 * Builds the typing window and keeps it in step with the session behind it. Texts from the
 * clipboard, files and the built-in list end in TakeLoaded, which hands them to the session;
 * StartShownRun then resets the display state that belongs to one run. Keys arrive through
 * eventFilter on the two input boxes, or as text through OutsideTextEdited, change the run and
 * call Render, which repaints and calls FinishRun once the text is complete. Between keys a timer
 * refreshes only the figures. Open loads the candidate table, and TakeLoaded refuses texts while
 * it is empty.
 */
#include "typing/ui/typing_window.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "common/cp936_text.h"
#include "platform/root_font.h"
#include "typing/core/run_store.h"
#include "typing/core/text_decoding.h"

namespace zm::typing {
namespace {

constexpr std::size_t kHintItems = 12;
constexpr int kFiguresRefreshMs = 200;

QString Q(std::string_view cp936) {
  const std::u16string u = Cp936ToUtf16(cp936);
  // QChar and char16_t are both one UTF-16 unit, so the units are read in place; the QString takes
  // its own copy before u goes.
  return QString(reinterpret_cast<const QChar*>(u.data()), static_cast<qsizetype>(u.size()));
}
QString U8(const std::string& utf8) { return QString::fromStdString(utf8); }

// Hints are coloured by the keys of their code: one letter to four.
QString CodeColour(std::size_t letters) {
  static const char* const kColours[] = {"#2E7D32", "#1565C0", "#EF6C00", "#C62828"};
  // Clamped to 1 to 4 before the lookup: 0 takes the first colour, 6 the fourth.
  return kColours[std::min<std::size_t>(std::max<std::size_t>(letters, 1), 4) - 1];
}

QString Figure(double v) { return QString::number(v, 'f', 2); }

}  // namespace

TypingWindow::TypingWindow(std::filesystem::path dataFolder, RunKeeper& runs,
                           const DecompTable* decomps, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dataFolder_(std::move(dataFolder)),
      runs_(&runs),
      decomps_(decomps),
      nextFortune_(FortuneTexts::Books().size(), 0) {
  setObjectName("TFormTyping");
  setWindowTitle(QStringLiteral("青禾学苑 跟打"));
  // The session is given table_ itself, which Open fills in place later.
  session_ = std::make_unique<TypingSession>(table_, decomps_);
  clock_.start();
  Build();
}

TypingWindow::~TypingWindow() = default;

void TypingWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* sources = new QHBoxLayout;
  ButtonPaste = new QPushButton(QStringLiteral("剪贴板载文 F4"), this);
  ButtonPaste->setObjectName("ButtonPaste");
  ButtonOpenFile = new QPushButton(QStringLiteral("打开文件…"), this);
  ButtonOpenFile->setObjectName("ButtonOpenFile");
  ComboBuiltIn = new QComboBox(this);
  ComboBuiltIn->setObjectName("ComboBuiltIn");
  ComboBuiltIn->addItem(QStringLiteral("内置文章…"));
  // The order here is the index LoadBuiltIn expects: after the caption at 0 come the three
  // frequency groups, then the books in the order of Books().
  for (const char* group : {"前500", "中500", "后500"}) ComboBuiltIn->addItem(U8(group));
  for (const FortuneTexts::Book& b : FortuneTexts::Books()) ComboBuiltIn->addItem(U8(b.name));
  ComboBuiltIn->setToolTip(QStringLiteral(
      "常用字按单元所用的字频表；诗词和短文来自 Debian 的 fortunes-zh（GPL-3.0 以上版本）"));
  CheckRandom = new QCheckBox(QStringLiteral("随机"), this);
  CheckRandom->setObjectName("CheckRandom");
  SpinSegmentSize = new QSpinBox(this);
  SpinSegmentSize->setObjectName("SpinSegmentSize");
  SpinSegmentSize->setRange(static_cast<int>(TypingSession::kMinSegmentSize),
                            static_cast<int>(TypingSession::kMaxSegmentSize));
  SpinSegmentSize->setValue(static_cast<int>(TypingSession::kDefaultSegmentSize));
  SpinSegmentSize->setPrefix(QStringLiteral("每段 "));
  SpinSegmentSize->setSuffix(QStringLiteral(" 字"));
  ComboHints = new QComboBox(this);
  ComboHints->setObjectName("ComboHints");
  // The index is cast straight to HintMode further down, so the items must keep the order of its
  // values.
  ComboHints->addItems(
      {QStringLiteral("提示：关"), QStringLiteral("提示：开"), QStringLiteral("提示：渐隐")});
  ComboHints->setCurrentIndex(1);
  ComboInputMethod = new QComboBox(this);
  ComboInputMethod->setObjectName("ComboInputMethod");
  ComboInputMethod->addItems({QStringLiteral("内置郑码"), QStringLiteral("系统输入法")});
  for (QWidget* w :
       std::initializer_list<QWidget*>{ButtonPaste, ButtonOpenFile, ComboBuiltIn, CheckRandom,
                                       SpinSegmentSize, ComboHints, ComboInputMethod}) {
    sources->addWidget(w);
  }
  sources->addStretch();
  layout->addLayout(sources);

  LabelTextName = new QLabel(this);
  LabelTextName->setObjectName("LabelTextName");
  layout->addWidget(LabelTextName);
  RichEditText = new QTextEdit(this);
  RichEditText->setObjectName("RichEditText");
  RichEditText->setReadOnly(true);
  // The text pane takes no focus, because keys reach the run only through the two input boxes.
  RichEditText->setFocusPolicy(Qt::NoFocus);
  QFont textFont = RichEditText->font();
  textFont.setPixelSize(24);
  RichEditText->setFont(textFont);
  layout->addWidget(RichEditText, 3);
  LabelHints = new QLabel(this);
  LabelHints->setObjectName("LabelHints");
  LabelHints->setTextFormat(Qt::RichText);
  LabelHints->setWordWrap(true);
  layout->addWidget(LabelHints);

  auto* input = new QHBoxLayout;
  EditInput = new QLineEdit(this);
  EditInput->setObjectName("EditInput");
  // The box only displays the pending code: the filter takes typed characters before the line edit
  // sees them, and RenderCode writes the text.
  EditInput->setReadOnly(true);
  EditInput->setFixedWidth(120);
  // With the desktop's input method off, letters arrive as plain key presses for the built-in
  // engine and not as a composition.
  EditInput->setAttribute(Qt::WA_InputMethodEnabled, false);
  EditInput->installEventFilter(this);
  EditOutsideInput = new QLineEdit(this);
  EditOutsideInput->setObjectName("EditOutsideInput");
  EditOutsideInput->setVisible(false);
  EditOutsideInput->installEventFilter(this);
  connect(EditOutsideInput, &QLineEdit::textChanged, this, &TypingWindow::OutsideTextEdited);
  LabelCandidates = new QLabel(this);
  LabelCandidates->setObjectName("LabelCandidates");
  input->addWidget(EditInput);
  input->addWidget(EditOutsideInput, 1);
  input->addWidget(LabelCandidates, 1);
  layout->addLayout(input);

  LabelFigures = new QLabel(this);
  LabelFigures->setObjectName("LabelFigures");
  layout->addWidget(LabelFigures);
  LabelEstimates = new QLabel(
      QStringLiteral("用系统输入法时，击键数按输入法报告的编码估计：击键、码长、键准为估计值。"),
      this);
  LabelEstimates->setObjectName("LabelEstimates");
  LabelEstimates->setVisible(false);
  layout->addWidget(LabelEstimates);
  LabelMessage = new QLabel(this);
  LabelMessage->setObjectName("LabelMessage");
  LabelMessage->setWordWrap(true);
  LabelMessage->setStyleSheet(QStringLiteral("color: #A04000"));
  layout->addWidget(LabelMessage);
  BuildResultPanel(this);
  layout->addWidget(PanelResult, 4);

  TimerFigures = new QTimer(this);
  TimerFigures->setObjectName("TimerFigures");
  TimerFigures->setInterval(kFiguresRefreshMs);
  connect(TimerFigures, &QTimer::timeout, this, &TypingWindow::RenderFigures);

  connect(ButtonPaste, &QPushButton::clicked, this, &TypingWindow::LoadClipboard);
  connect(ButtonOpenFile, &QPushButton::clicked, this, [this] {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("打开文章"), QString(),
                                     QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
    if (!path.isEmpty()) LoadFile(path);
  });
  connect(ComboBuiltIn, &QComboBox::activated, this, [this](int index) {
    // Entry 0 is only the caption, so entry 1 becomes index 0. The box then returns to the
    // caption; activated fires only for a choice by the user, so this does not come back here.
    if (index > 0) LoadBuiltIn(index - 1);
    ComboBuiltIn->setCurrentIndex(0);
  });
  connect(SpinSegmentSize, &QSpinBox::valueChanged, this, [this](int size) {
    session_->SetSegmentSize(static_cast<std::size_t>(size));
    // A new size moves the segment boundaries, so the old segment number no longer names the same
    // characters and typing starts again from segment 0. Without a loaded text only the size is
    // kept.
    if (!session_->TextName().empty()) {
      session_->StartSegment(0);
      StartShownRun();
    }
  });
  connect(ComboHints, &QComboBox::currentIndexChanged, this, [this](int index) {
    session_->hintMode = static_cast<HintMode>(index);
    RenderHints();
  });
  connect(ComboInputMethod, &QComboBox::currentIndexChanged, this, [this](int index) {
    const bool outside = index == 1;
    EditInput->setVisible(!outside);
    EditOutsideInput->setVisible(outside);
    LabelEstimates->setVisible(outside);
    // A run is not carried from one input method to the other: the segment starts afresh, so that
    // counted and estimated keys do not mix in one set of figures.
    if (session_->HasRun()) {
      session_->StartSegment(session_->SegmentIndex());
      StartShownRun();
    }
  });
  resize(1000, 780);
}

void TypingWindow::BuildResultPanel(QWidget* parent) {
  PanelResult = new QFrame(parent);
  PanelResult->setObjectName("PanelResult");
  PanelResult->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(PanelResult);
  auto* line = new QHBoxLayout;
  LabelResult = new QLabel(PanelResult);
  LabelResult->setObjectName("LabelResult");
  LabelResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ButtonCopyResult = new QPushButton(QStringLiteral("复制成绩 Ctrl+C"), PanelResult);
  ButtonCopyResult->setObjectName("ButtonCopyResult");
  ButtonRetype = new QPushButton(QStringLiteral("重打 F3"), PanelResult);
  ButtonRetype->setObjectName("ButtonRetype");
  ButtonNextSegment = new QPushButton(QStringLiteral("下一段"), PanelResult);
  ButtonNextSegment->setObjectName("ButtonNextSegment");
  ButtonRetrain = new QPushButton(QStringLiteral("慢字/错字重打"), PanelResult);
  ButtonRetrain->setObjectName("ButtonRetrain");
  line->addWidget(LabelResult, 1);
  for (QPushButton* b : {ButtonCopyResult, ButtonRetype, ButtonNextSegment, ButtonRetrain}) {
    // The buttons take no focus, so after a click the keys still go to the input box and the
    // learner can type on at once.
    b->setFocusPolicy(Qt::NoFocus);
    line->addWidget(b);
  }
  layout->addLayout(line);
  auto* panes = new QHBoxLayout;
  RichEditIdeal = new QTextEdit(PanelResult);
  RichEditIdeal->setObjectName("RichEditIdeal");
  RichEditSlowWrong = new QTextEdit(PanelResult);
  RichEditSlowWrong->setObjectName("RichEditSlowWrong");
  for (QTextEdit* pane : {RichEditIdeal, RichEditSlowWrong}) {
    pane->setReadOnly(true);
    pane->setFocusPolicy(Qt::NoFocus);
  }
  ChartRuns = new QChartView(PanelResult);
  ChartRuns->setObjectName("ChartRuns");
  ChartRuns->setRenderHint(QPainter::Antialiasing);
  panes->addWidget(RichEditIdeal, 2);
  panes->addWidget(RichEditSlowWrong, 2);
  panes->addWidget(ChartRuns, 3);
  layout->addLayout(panes);
  PanelResult->setVisible(false);
  connect(ButtonCopyResult, &QPushButton::clicked, this, &TypingWindow::CopyResult);
  connect(ButtonRetype, &QPushButton::clicked, this, &TypingWindow::RetypeSegment);
  connect(ButtonNextSegment, &QPushButton::clicked, this, &TypingWindow::NextSegment);
  connect(ButtonRetrain, &QPushButton::clicked, this, &TypingWindow::Retrain);
}

void TypingWindow::Open() {
  // The tables are read on the first opening; while the candidate table is empty, each opening
  // tries again. A missing frequency list gives no message here, since Group reports it when a
  // group is chosen.
  if (table_.Empty()) {
    ScramblerState state;
    if (!table_.Load(state, dataFolder_)) {
      ShowMessage("找不到候选表 " + (dataFolder_ / "data" / "zmcand.en").string() + "，无法跟打。");
    }
    frequency_.Load(dataFolder_);
  }
  show();
  raise();
  activateWindow();
  (ComboInputMethod->currentIndex() == 1 ? static_cast<QWidget*>(EditOutsideInput)
                                         : static_cast<QWidget*>(EditInput))
      ->setFocus();
}

void TypingWindow::ShowMessage(const std::string& utf8) { LabelMessage->setText(U8(utf8)); }

void TypingWindow::TakeLoaded(const LoadedText& loaded) {
  if (table_.Empty()) {
    ShowMessage("找不到候选表 " + (dataFolder_ / "data" / "zmcand.en").string() + "，无法跟打。");
    return;
  }
  // A text that could not be taken leaves the run as it was.
  const TypingSession::LoadOutcome outcome = session_->Load(loaded);
  // Written even when the message is empty, which wipes the one left from an earlier load.
  ShowMessage(outcome.message);
  if (outcome.taken) StartShownRun();
}

void TypingWindow::LoadClipboard() {
  const QString text = QApplication::clipboard()->text();
  LoadedText loaded;
  loaded.name = "剪贴板";
  // An empty clipboard becomes a problem, so it goes through TakeLoaded like a failed file and the
  // current run stays.
  if (text.isEmpty()) {
    loaded.problem = "剪贴板里没有文字。先复制一段文章，再按 F4 载文。";
  } else {
    loaded.bytes = TypingBytesFromUtf8(text.toStdString());
  }
  TakeLoaded(loaded);
}

void TypingWindow::LoadFile(const QString& path) {
  TakeLoaded(LoadTextFile(std::filesystem::path(path.toStdString())));
}

void TypingWindow::LoadBuiltIn(int index) {
  if (index < 3) {
    TakeLoaded(frequency_.Group(index));
    return;
  }
  const std::size_t book = static_cast<std::size_t>(index - 3);
  // A random pick is asked for with -1 and leaves the counter alone. Otherwise each book goes on
  // from its own counter, which Pick wraps: with 3 fortunes the values 0, 1, 2, 3 give the first,
  // second, third and first again.
  const long at = CheckRandom->isChecked() ? -1 : nextFortune_[book]++;
  TakeLoaded(FortuneTexts::Pick(FortuneTexts::kFolder, book, at, random_));
}

void TypingWindow::RetypeSegment() {
  if (!session_->HasRun()) return;
  session_->StartSegment(session_->SegmentIndex());
  StartShownRun();
}

void TypingWindow::NextSegment() {
  if (!session_->HasRun()) return;
  // Wraps after the last segment: with 3 segments, index 2 gives (2 + 1) % 3 = 0. The floor of 1
  // keeps the modulo from dividing by zero.
  session_->StartSegment((session_->SegmentIndex() + 1) %
                         std::max<std::size_t>(1, session_->SegmentCount()));
  StartShownRun();
}

void TypingWindow::Retrain() {
  // StartRetrain refuses an unfinished run or one with nothing to repeat; the display then stays
  // on the old run.
  if (session_->StartRetrain()) StartShownRun();
}

void TypingWindow::CopyResult() { QApplication::clipboard()->setText(LabelResult->text()); }

// Has to follow each start of a run: the session has destroyed the old TypingRun, and the offsets,
// marks and caret kept here still describe its text.
void TypingWindow::StartShownRun() {
  const TypingRun& run = session_->Run();
  shownRun_ = &run;
  // Cleared so that Render can call FinishRun for this run; left set, the run would end without
  // being kept or shown.
  resultShown_ = false;
  PanelResult->setVisible(false);
  outsideCommitted_.clear();
  // Signals are held back so that emptying the box does not reach OutsideTextEdited as an edit by
  // the learner.
  EditOutsideInput->blockSignals(true);
  EditOutsideInput->clear();
  EditOutsideInput->blockSignals(false);
  // The text is set once; a key re-colours only the characters it changed.
  QString shown;
  // Where each character starts in UTF-16 units, which is how QTextCursor counts; a character
  // outside the Basic Multilingual Plane takes two. The extra entry holds the end, so character i
  // spans entries i to i + 1 even when it is the last.
  utf16Starts_.assign(run.Text().Size() + 1, 0);
  for (std::size_t i = 0; i < run.Text().Size(); ++i) {
    utf16Starts_[i] = static_cast<int>(shown.size());
    shown += Q(run.Text().Char(i));
  }
  utf16Starts_[run.Text().Size()] = static_cast<int>(shown.size());
  RichEditText->setPlainText(shown);
  shownMarks_.assign(run.Text().Size(), static_cast<std::uint8_t>(Mark::ToCome));
  shownCaret_ = 0;
  const std::string ideal = std::to_string(run.IdealOf().TotalKeys()) + " 键，理论码长 " +
                            QString::number(run.IdealOf().CodeLength(), 'f', 4).toStdString();
  LabelTextName->setText(
      U8(run.Name() + "（" + std::to_string(run.Text().Size()) + " 字，" + ideal + "）"));
  Render();
  TimerFigures->start();
}

bool TypingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || (watched != EditInput && watched != EditOutsideInput))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // F4, F3 and copy are handled before the two input boxes part ways, so they work in both. Copy
  // is swallowed even when no result is on show.
  if (key->key() == Qt::Key_F4) {
    LoadClipboard();
    return true;
  }
  if (key->key() == Qt::Key_F3) {
    RetypeSegment();
    return true;
  }
  if (key->matches(QKeySequence::Copy)) {
    if (resultShown_) CopyResult();
    return true;
  }
  if (watched == EditOutsideInput) {
    // The outside input method commits through the line edit; Backspace over committed text is
    // seen here, as its composition is empty then.
    if (key->key() == Qt::Key_Backspace && session_->HasRun() &&
        EditOutsideInput->cursorPosition() > 0) {
      session_->Run().EraseFromOutside(NowMs());
      outsideCommitted_.chop(1);
      EditOutsideInput->blockSignals(true);
      EditOutsideInput->setText(outsideCommitted_);
      EditOutsideInput->blockSignals(false);
      Render();
      return true;
    }
    return false;
  }
  char c = 0;
  // Backspace and Escape are matched by key code, since their text lies below 0x20 and the
  // printable test would turn them away. Keys that match nothing, such as the arrows, leave c at 0
  // and go on to the line edit.
  if (key->key() == Qt::Key_Backspace) {
    c = kBackspaceKey;
  } else if (key->key() == Qt::Key_Escape) {
    c = kEscapeKey;
  } else if (key->text().size() == 1 && key->text()[0].unicode() >= 0x20 &&
             key->text()[0].unicode() < 0x7F) {
    c = static_cast<char>(key->text()[0].unicode());
  }
  if (c == 0) return false;
  TypeKey(c);
  return true;
}

void TypingWindow::TypeKey(char key) {
  if (!session_->HasRun()) return;
  session_->Run().Press(key, NowMs());
  Render();
}

void TypingWindow::OutsideTextEdited(const QString& text) {
  if (!session_->HasRun()) return;
  // What the input method added at the end is committed text; its keys are estimated from the
  // code it showed, which the line edit does not report: one key per letter of a character's
  // cheapest code and one to select, the ideal's count for that text.
  if (!text.startsWith(outsideCommitted_)) {
    // The text no longer begins with what was known, so no added tail can be told apart; it
    // becomes the new base and nothing is committed.
    outsideCommitted_ = text;
    return;
  }
  // With 中国 known and 中国人 in the box, the added part is 人.
  const QString added = text.mid(outsideCommitted_.size());
  outsideCommitted_ = text;
  if (added.isEmpty()) return;
  const std::string bytes = TypingBytesFromUtf8(added.toStdString());
  const PracticeText piece(table_, bytes);
  const Ideal ideal(table_, piece);
  session_->Run().CommitFromOutside(bytes, static_cast<int>(ideal.TotalKeys()), NowMs());
  Render();
}

void TypingWindow::Render() {
  RenderTextMarks();
  RenderHints();
  RenderCode();
  RenderFigures();
  // Comes last, so the final character is already painted. resultShown_ limits it to once per run,
  // as keys pressed after the end still call Render.
  if (session_->HasRun() && session_->Run().Finished() && !resultShown_) FinishRun();
}

void TypingWindow::RenderTextMarks() {
  if (!session_->HasRun()) return;
  const TypingRun& run = session_->Run();
  QTextCursor cursor(RichEditText->document());
  const auto format = [&](std::size_t i, Mark mark, bool caret) {
    QTextCharFormat f;
    f.setForeground(mark == Mark::Right   ? QColor("#1B7F1B")
                    : mark == Mark::Wrong ? QColor("#D00000")
                                          : QColor("#000000"));
    f.setBackground(mark == Mark::Wrong ? QColor("#FFD6D6")
                    : caret             ? QColor("#FFF2A8")
                                        : QColor(Qt::transparent));
    cursor.setPosition(utf16Starts_[i]);
    cursor.setPosition(utf16Starts_[i + 1], QTextCursor::KeepAnchor);
    cursor.setCharFormat(f);
  };
  // Only the characters from the first that changed up to the caret need a new colour.
  const std::size_t typed = run.Marks().Typed();
  // Runs from the lower of the old and new caret up to and including the higher. Going from 5 to 7
  // recolours 5, 6 and 7; erasing from 7 to 6 recolours 6 and 7, so the old caret loses its
  // background. The cap leaves out the caret once it stands past the last character.
  const std::size_t from = std::min(shownCaret_, typed);
  const std::size_t to = std::min(std::max(shownCaret_, typed) + 1, run.Text().Size());
  for (std::size_t i = from; i < to; ++i) {
    const Mark mark = run.Marks().MarkAt(i);
    format(i, mark, i == typed);
    shownMarks_[i] = static_cast<std::uint8_t>(mark);
  }
  shownCaret_ = typed;
  if (typed < run.Text().Size()) {
    // A second cursor, without a selection, is given to the view only to scroll the next character
    // into sight.
    QTextCursor caret(RichEditText->document());
    caret.setPosition(utf16Starts_[typed]);
    RichEditText->setTextCursor(caret);
    RichEditText->ensureCursorVisible();
  }
}

void TypingWindow::RenderHints() {
  if (!session_->HasRun()) {
    LabelHints->clear();
    return;
  }
  const TypingRun& run = session_->Run();
  QString html;
  for (const Hint& h : run.Hints(kHintItems, session_->hintMode)) {
    html += QStringLiteral("<span style='color:#404040'>%1</span> ")
                .arg(Q(run.Text().Span(h.begin, h.end)).toHtmlEscaped());
    html += QStringLiteral("<b style='color:%1'>%2</b>")
                .arg(h.oneKey ? QStringLiteral("#606060") : CodeColour(h.code.size()),
                     QString::fromStdString(h.code).toHtmlEscaped());
    // A selection of 0 adds nothing; a space is drawn as _ because a bare one could not be seen.
    if (h.selection != 0) {
      html += QStringLiteral("<b style='color:#7B1FA2; background:#EFE3F7'>%1</b>")
                  .arg(h.selection == ' ' ? QStringLiteral("_") : QString(QChar(h.selection)));
    }
    html += QStringLiteral("&nbsp;&nbsp; ");
  }
  LabelHints->setText(html);
}

void TypingWindow::RenderCode() {
  if (!session_->HasRun()) return;
  const TableEngine& engine = session_->Run().Engine();
  EditInput->setText(QString::fromStdString(engine.Code()));
  QString candidates;
  int place = 1;
  for (const std::string_view c : engine.Candidates()) {
    // Place 10 is labelled 0 (10 % 10), the digit the engine takes for place 10.
    candidates += QStringLiteral("%1.%2  ").arg(place % 10).arg(Q(c));
    ++place;
  }
  LabelCandidates->setText(candidates);
}

void TypingWindow::RenderFigures() {
  if (!session_->HasRun()) return;
  const TypingRun& run = session_->Run();
  const TypingFigures f = run.Figures(NowMs());
  const QString estimate = run.Estimated() ? QStringLiteral("≈") : QString();
  // The first arg call fills %1 to %6 in one pass, putting the estimate sign at every %2. Each
  // later call fills the lowest markers left, so the calls have to follow the order of the
  // numbers.
  LabelFigures->setText(
      QStringLiteral("速度 %1  击键 %2%3  码长 %2%4  理论码长 %5  码长比 %2%6  退格 %7  回改 %8  "
                     "键准 %2%9%  错字 %10  选重 %11  打词率 %12%  用时 %13")
          .arg(Figure(f.speed), estimate, Figure(f.keysPerSecond), Figure(f.codeLength),
               Figure(f.idealCodeLength), Figure(f.codeLengthRatio))
          .arg(f.backspaces)
          .arg(f.retyped)
          .arg(Figure(f.keyAccuracy * 100))
          .arg(f.wrong)
          .arg(f.extraCandidates)
          .arg(Figure(f.wordRate * 100), U8(DurationText(f.ms))));
  if (run.Finished()) TimerFigures->stop();
}

void TypingWindow::FinishRun() {
  // Set first, so that a later Render of the same run does not keep its record a second time.
  resultShown_ = true;
  TimerFigures->stop();
  const TypingRun& run = session_->Run();
  const std::string at = QDateTime::currentDateTime()
                             .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
                             .toStdString();
  // A failed save costs only the stored record: the learner is told, and the result is still
  // shown.
  if (!runs_->Keep(RecordOfRun(run, at, NowMs()))) {
    ShowMessage("这次成绩没能保存到 " + runs_->Where() + "。");
  }
  RenderResult();
}

void TypingWindow::RenderResult() {
  const TypingRun& run = session_->Run();
  LabelResult->setText(U8(ResultLine(run.Name(), run.Figures(NowMs()))));
  // The ideal, item by item, beside what the learner committed for the same characters.
  QString ideal =
      QStringLiteral("<table cellspacing=4><tr><th>理想</th><th>编码</th><th>实打</th></tr>");
  // One row per item of the ideal, so pos jumps to the item's end; the loop relies on that end
  // lying beyond pos.
  for (std::size_t pos = 0; pos < run.Text().Size();) {
    const IdealItem item = run.IdealOf().ItemAt(pos);
    QString typed;
    for (std::size_t i = item.begin; i < item.end && i < run.Marks().Typed(); ++i) {
      // Escaped before the span is put round it, so that a typed < shows as itself while the span
      // stays markup.
      const QString c = Q(run.Marks().TypedAt(i)).toHtmlEscaped();
      typed += run.Marks().MarkAt(i) == Mark::Wrong
                   ? QStringLiteral("<span style='color:#D00000'>%1</span>").arg(c)
                   : c;
    }
    ideal += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                 .arg(Q(run.Text().Span(item.begin, item.end)).toHtmlEscaped(),
                      QString::fromStdString(CodeWithSelection(item)).toHtmlEscaped(), typed);
    pos = item.end;
  }
  RichEditIdeal->setHtml(ideal + QStringLiteral("</table>"));
  QString slow = QStringLiteral(
      "<table cellspacing=4><tr><th>字</th><th>用时</th><th>编码</th><th>字根</th><th></th></tr>");
  const std::vector<CharReport> reports = session_->Reports();
  for (const CharReport& r : reports) {
    slow += QStringLiteral("<tr><td>%1</td><td>%2 ms</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                .arg(Q(r.character).toHtmlEscaped())
                .arg(r.ms)
                .arg(QString::fromStdString(r.code), Q(r.roots).toHtmlEscaped(),
                     r.wrong ? QStringLiteral("<span style='color:#D00000'>错</span>") : QString());
  }
  RichEditSlowWrong->setHtml(slow + QStringLiteral("</table>"));
  // Roots without a character of their own are drawn by the root face.
  ApplyRootFont(*RichEditSlowWrong);
  ButtonRetrain->setEnabled(!reports.empty());
  // With a single segment the next one would only wrap round to the same text.
  ButtonNextSegment->setEnabled(session_->SegmentCount() > 1);
  RenderChart();
  PanelResult->setVisible(true);
}

void TypingWindow::RenderChart() {
  const std::vector<RunRecord> runs = runs_->Runs();
  auto* chart = new QChart;
  chart->setTitle(QStringLiteral("历次跟打"));
  auto* speed = new QLineSeries(chart);
  speed->setName(QStringLiteral("速度（字/分）"));
  auto* keys = new QLineSeries(chart);
  keys->setName(QStringLiteral("击键（键/秒）"));
  auto* codeLength = new QLineSeries(chart);
  codeLength->setName(QStringLiteral("码长"));
  // Floors for the two vertical axes: with no runs, or only very low values, they still reach 11
  // and 1.1 after the margin of a tenth.
  double topSpeed = 10;
  double topOther = 1;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const double x = static_cast<double>(i + 1);
    speed->append(x, runs[i].Speed());
    keys->append(x, runs[i].KeysPerSecond());
    codeLength->append(x, runs[i].CodeLength());
    topSpeed = std::max(topSpeed, runs[i].Speed());
    topOther = std::max({topOther, runs[i].KeysPerSecond(), runs[i].CodeLength()});
  }
  for (QLineSeries* s : {speed, keys, codeLength}) {
    s->setPointsVisible(true);
    chart->addSeries(s);
  }
  auto* x = new QValueAxis(chart);
  // At least 1 to 2, since a single run would give a range without width.
  x->setRange(1, std::max<double>(2, static_cast<double>(runs.size())));
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(1);
  // Keeps the ticks to about ten in whole steps: 35 runs give ceil(3.5) = 4, so ticks stand at 1,
  // 5, 9 and on.
  x->setTickInterval(std::max<double>(1, std::ceil(static_cast<double>(runs.size()) / 10)));
  x->setTitleText(QStringLiteral("第几次"));
  auto* left = new QValueAxis(chart);
  left->setRange(0, topSpeed * 1.1);
  left->setTitleText(QStringLiteral("速度"));
  auto* right = new QValueAxis(chart);
  right->setRange(0, topOther * 1.1);
  right->setTitleText(QStringLiteral("击键、码长"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  chart->addAxis(right, Qt::AlignRight);
  // Series and axes must both be in the chart before attachAxis can join them, so this follows
  // addSeries and addAxis. Speed has the left axis to itself; keys per second and code length
  // share the right one, where speed would flatten them.
  for (QLineSeries* s : {speed, keys, codeLength}) s->attachAxis(x);
  speed->attachAxis(left);
  keys->attachAxis(right);
  codeLength->attachAxis(right);
  QChart* old = ChartRuns->chart();
  ChartRuns->setChart(chart);
  // setChart leaves the former chart to the caller, so it is deleted here together with the series
  // and axes it owns.
  delete old;
}

}  // namespace zm::typing
