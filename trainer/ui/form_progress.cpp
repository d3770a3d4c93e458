/*
 * Shows the learner's stored progress on one page and turns weak roots and due items into drill
 * passes. The constructor just builds and wires the widgets; Refresh then reads the store into the
 * boxes, the roots table and the day chart with its calendar. ShowRoots fills weakest_ in the
 * order of the table's rows, and both the row click and the weak-root pass read it from there.
 * Changing a box writes the settings and ranks the roots again, unless filling_ says the page is
 * setting the box itself. The pass buttons have no effect until ConnectPasses has supplied their
 * functions. Without a database the table and chart stay empty.
 */
#include "trainer/ui/form_progress.h"

#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QValueAxis>
#include <algorithm>
#include <map>

#include "common/cp936_text.h"
#include "progress/day_figures.h"
#include "progress/pass_items.h"
#include "progress/review_schedule.h"
#include "progress/store_settings.h"

namespace zm::trainer {
namespace {

// The length goes along because a view need not end in a null byte.
QString U(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Changes of up to 0.05 either way count as level: 0.06 gives an up arrow, 0.05 and -0.05 the flat
// one.
QString TrendMark(double trend) {
  if (trend > 0.05) return QStringLiteral("↑");
  if (trend < -0.05) return QStringLiteral("↓");
  return QStringLiteral("→");
}

QSpinBox* AddSpin(QWidget* parent, const char* name, int low, int high, int step) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  return spin;
}

}  // namespace

TFormProgress::TFormProgress(progress::ProgressStore& store, const DecompTable& decomposition,
                             const CodeTable& codes, std::function<std::string()> today)
    : store_(store), decomposition_(decomposition), codes_(codes), today_(std::move(today)) {
  setObjectName("TFormProgress");
  setWindowTitle(QStringLiteral("学习进度"));
  resize(980, 720);
  auto* layout = new QGridLayout(this);
  // Both builders run before the layout is filled, since they create the widgets it places; the
  // three boxes move from the page to the settings row when they are added there.
  BuildRootsPart();
  BuildDaysPart();
  layout->addWidget(LabelDueCount, 0, 0, 1, 2);
  layout->addWidget(TableWeakRoots, 1, 0);
  layout->addWidget(MemoRootCharacters, 1, 1);
  auto* settings = new QWidget(this);
  auto* settingsLayout = new QGridLayout(settings);
  settingsLayout->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, QSpinBox*> boxes[] = {
      {"目标时间（毫秒/字）", SpinTargetMs},
      {"慢速时间（毫秒/字）", SpinSlowMs},
      {"今日复习的项数", SpinReviewSize},
  };
  // One counter runs along the whole row: captions and boxes take columns 0 to 5, the two buttons
  // 6 and 7.
  int column = 0;
  for (const auto& [caption, box] : boxes) {
    settingsLayout->addWidget(new QLabel(QString::fromUtf8(caption), settings), 0, column++);
    settingsLayout->addWidget(box, 0, column++);
  }
  ButtonWeakTraining = new QPushButton(QStringLiteral("弱项训练"), settings);
  ButtonWeakTraining->setObjectName("ButtonWeakTraining");
  ButtonTodayReview = new QPushButton(QStringLiteral("今日复习"), settings);
  ButtonTodayReview->setObjectName("ButtonTodayReview");
  settingsLayout->addWidget(ButtonWeakTraining, 0, column++);
  settingsLayout->addWidget(ButtonTodayReview, 0, column++);
  connect(ButtonWeakTraining, &QPushButton::clicked, this, [this] { ButtonWeakTrainingClick(); });
  connect(ButtonTodayReview, &QPushButton::clicked, this, [this] { ButtonTodayReviewClick(); });
  layout->addWidget(settings, 2, 0, 1, 2);
  layout->addWidget(ChartDays, 3, 0);
  auto* calendar = new QWidget(this);
  auto* calendarLayout = new QGridLayout(calendar);
  calendarLayout->setContentsMargins(0, 0, 0, 0);
  calendarLayout->addWidget(CalendarPractice, 0, 0);
  calendarLayout->addWidget(LabelDayAnswers, 1, 0);
  layout->addWidget(calendar, 3, 1);
  layout->setRowStretch(1, 3);
  layout->setRowStretch(3, 2);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
}

TFormProgress::~TFormProgress() = default;

void TFormProgress::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFormProgress::BuildRootsPart() {
  LabelDueCount = new QLabel(this);
  LabelDueCount->setObjectName("LabelDueCount");
  // The five columns here, the header labels and the cells ShowRoots fills must stay in step.
  TableWeakRoots = new QTableWidget(0, 5, this);
  TableWeakRoots->setObjectName("TableWeakRoots");
  TableWeakRoots->setHorizontalHeaderLabels({QStringLiteral("字根"), QStringLiteral("编码"),
                                             QStringLiteral("把握"), QStringLiteral("趋势"),
                                             QStringLiteral("最慢的字")});
  TableWeakRoots->setFont(QFont(QStringLiteral("宋体"), 12));
  TableWeakRoots->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableWeakRoots->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableWeakRoots->setSelectionMode(QAbstractItemView::SingleSelection);
  TableWeakRoots->verticalHeader()->hide();
  TableWeakRoots->horizontalHeader()->setStretchLastSection(true);
  connect(TableWeakRoots, &QTableWidget::cellClicked, this,
          [this](int row, int) { TableWeakRootsClick(row); });
  MemoRootCharacters = new QTextEdit(this);
  MemoRootCharacters->setObjectName("MemoRootCharacters");
  MemoRootCharacters->setReadOnly(true);
  MemoRootCharacters->setFont(QFont(QStringLiteral("宋体"), 12));
  SpinTargetMs = AddSpin(this, "SpinTargetMs", 100, 10000, 100);
  SpinSlowMs = AddSpin(this, "SpinSlowMs", 200, 20000, 100);
  SpinReviewSize = AddSpin(this, "SpinReviewSize", 1, 1000, 10);
  // Connected once all three boxes exist and have their ranges: the handler reads all of them, and
  // setting a range can itself change a value, as from 0 to the lowest allowed.
  for (QSpinBox* spin : {SpinTargetMs, SpinSlowMs, SpinReviewSize})
    connect(spin, &QSpinBox::valueChanged, this, [this] { SettingsChange(); });
}

void TFormProgress::BuildDaysPart() {
  ChartDays = new QChartView(this);
  ChartDays->setObjectName("ChartDays");
  ChartDays->setRenderHint(QPainter::Antialiasing);
  CalendarPractice = new QCalendarWidget(this);
  CalendarPractice->setObjectName("CalendarPractice");
  CalendarPractice->setGridVisible(true);
  CalendarPractice->setLocale(QLocale(QLocale::Chinese, QLocale::China));
  connect(CalendarPractice, &QCalendarWidget::selectionChanged, this,
          [this] { CalendarPracticeClick(); });
  LabelDayAnswers = new QLabel(this);
  LabelDayAnswers->setObjectName("LabelDayAnswers");
}

// Either function may be empty; the click handlers test for that before they call it.
void TFormProgress::ConnectPasses(Candidates candidates, PassStart start) {
  candidates_ = std::move(candidates);
  startPass_ = std::move(start);
}

// Can be called again at any time; each part is rebuilt from what the store then holds.
void TFormProgress::Refresh() {
  progress::Database* db = store_.Db();
  // Setting a box emits valueChanged, which would write half-filled boxes back. With the boxes at
  // 100 and 200 and a stored pair of 800 and 2000, setting the target to 800 would push the slow
  // time to 900 and store that over the 2000.
  filling_ = true;
  if (db != nullptr) {
    const progress::ConfidenceTimes times = progress::ReadConfidenceTimes(*db);
    SpinTargetMs->setValue(static_cast<int>(times.targetMs));
    SpinSlowMs->setValue(static_cast<int>(times.slowMs));
    SpinReviewSize->setValue(static_cast<int>(progress::ReadReviewSize(*db)));
  }
  filling_ = false;
  ShowRoots();
  ShowDays();
}

void TFormProgress::ShowRoots() {
  progress::Database* db = store_.Db();
  weakest_.clear();
  if (db != nullptr) {
    // Made once and kept for later showings. It stays null while no database has been available,
    // so the pass buttons check it.
    if (!roots_) roots_ = std::make_unique<progress::CharacterRoots>(decomposition_);
    weakest_ = progress::WeakRoots(*db, *roots_, progress::ReadConfidenceTimes(*db));
    LabelDueCount->setText(
        QStringLiteral("今日复习：%1 项到期").arg(progress::DueCount(*db, today_())));
  } else {
    LabelDueCount->setText(QStringLiteral("作答记录无法使用"));
  }
  TableWeakRoots->setRowCount(static_cast<int>(weakest_.size()));
  // Row numbers are indexes into weakest_, which TableWeakRootsClick relies on; sorting the table
  // alone would break that.
  for (int row = 0; row < static_cast<int>(weakest_.size()); ++row) {
    const progress::RootConfidence& root = weakest_[static_cast<std::size_t>(row)];
    QString slowest;
    // The first three characters stand for the slowest, so this counts on the list coming slowest
    // first.
    for (std::size_t i = 0; i < root.characters.size() && i < 3; ++i)
      slowest += (i ? QStringLiteral(" ") : QString()) + U(root.characters[i].character);
    const QString cells[] = {U(root.root), U(root.code), QString::number(root.confidence, 'f', 2),
                             TrendMark(root.trend), slowest};
    for (int column = 0; column < 5; ++column)
      TableWeakRoots->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  // The characters shown belonged to a row of the old ranking, which may now hold another root.
  MemoRootCharacters->clear();
  ButtonWeakTraining->setEnabled(!weakest_.empty());
  ButtonTodayReview->setEnabled(db != nullptr && progress::DueCount(*db, today_()) > 0);
}

// Takes UTF-8 and returns CP936, the encoding the code table is looked up in. roots_ must exist,
// which both callers check first. An item without a code gives nullopt and is left out of the
// pass.
std::optional<ExtraItem> TFormProgress::WithCodes(const std::string& item) const {
  const std::string text = Utf8ToCp936(item);
  if (const std::optional<std::string_view> codes = codes_.CodeOf(text))
    return ExtraItem{text, std::string(*codes)};
  // A root drilled on its own has the code the decomposition table gives it.
  const std::vector<progress::RootOfCharacter>& parts = roots_->Of(item);
  // The item must be its own single root: a character made of two roots has two parts and is
  // refused, since neither part's code would be the code of the whole.
  if (parts.size() == 1 && parts[0].root == item && !parts[0].code.empty())
    return ExtraItem{text, parts[0].code};
  return std::nullopt;
}

void TFormProgress::ButtonWeakTrainingClick() {
  if (!startPass_ || !candidates_ || !roots_) return;
  std::vector<ExtraItem> items;
  // The candidates are asked for at each click, while the ranking is the one last shown in the
  // table.
  for (const std::string& character :
       progress::CharactersOfWeakestRoots(weakest_, candidates_(), *roots_)) {
    if (std::optional<ExtraItem> item = WithCodes(character)) items.push_back(std::move(*item));
  }
  // Tested before closing, so that a click that finds nothing to train leaves the page open.
  if (items.empty()) return;
  close();
  startPass_(Utf8ToCp936("弱项训练"), items);
}

void TFormProgress::ButtonTodayReviewClick() {
  progress::Database* db = store_.Db();
  // The database is asked for again here, since the button's state dates from the last ShowRoots.
  if (!startPass_ || db == nullptr || !roots_) return;
  std::vector<ExtraItem> items;
  for (const progress::DueItem& due :
       progress::DueItems(*db, today_(), progress::ReadReviewSize(*db))) {
    // Items without a code are dropped after the review size has been applied, so a pass may be
    // shorter than that size.
    if (std::optional<ExtraItem> item = WithCodes(due.item)) items.push_back(std::move(*item));
  }
  if (items.empty()) return;
  close();
  startPass_(Utf8ToCp936("今日复习"), items);
}

void TFormProgress::TableWeakRootsClick(int row) {
  // A row outside the current ranking is ignored, and the text box keeps what it shows.
  if (row < 0 || row >= static_cast<int>(weakest_.size())) return;
  const progress::RootConfidence& root = weakest_[static_cast<std::size_t>(row)];
  QString text = U(root.root) + QStringLiteral("（") + U(root.code) + QStringLiteral("）\n");
  for (const progress::CharacterTime& character : root.characters) {
    const std::optional<std::string_view> code = codes_.CodeOf(Utf8ToCp936(character.character));
    // A character missing from the code table still gets its line, with nothing between the two
    // tabs.
    text += U(character.character) + QStringLiteral("\t") +
            (code ? U(Cp936ToUtf8(*code)) : QString()) +
            QStringLiteral("\t%1 毫秒\n").arg(character.meanMs);
  }
  MemoRootCharacters->setPlainText(text);
}

// Builds a whole new chart each time. The days must come earliest first, as the first and last of
// them set the date axis and the selected date.
void TFormProgress::ShowDays() {
  std::vector<progress::DayFigures> days;
  if (progress::Database* db = store_.Db()) days = progress::PractisedDays(*db);
  auto* chart = new QChart;
  auto* speed = new QLineSeries(chart);
  speed->setName(QStringLiteral("速度（字/分）"));
  auto* accuracy = new QLineSeries(chart);
  accuracy->setName(QStringLiteral("正确率（%）"));
  // Both series share one vertical axis, so it starts from 100 to leave room for full accuracy
  // even when the speeds are low.
  std::int64_t top = 100;
  QTextCharFormat practised;
  practised.setBackground(QColor(170, 220, 170));
  // A null date clears the format of every date, so marks from an earlier showing do not linger.
  CalendarPractice->setDateTextFormat(QDate(), QTextCharFormat());
  for (const progress::DayFigures& day : days) {
    const QDate date = QDate::fromString(U(day.day), Qt::ISODate);
    // Noon puts the point in the middle of its day, as the axis runs from midnight to midnight.
    const auto x = static_cast<qreal>(QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch());
    speed->append(x, static_cast<qreal>(day.CharactersPerMinute()));
    accuracy->append(x, static_cast<qreal>(day.AccuracyPercent()));
    top = std::max(top, day.CharactersPerMinute());
    CalendarPractice->setDateTextFormat(date, practised);
  }
  chart->addSeries(speed);
  chart->addSeries(accuracy);
  auto* axisX = new QDateTimeAxis(chart);
  axisX->setFormat(QStringLiteral("MM-dd"));
  if (!days.empty()) {
    const QDate first = QDate::fromString(U(days.front().day), Qt::ISODate);
    const QDate last = QDate::fromString(U(days.back().day), Qt::ISODate);
    // Whole days from midnight to midnight, and no more ticks than days, so that no date label
    // stands twice on the axis (five ticks over one or two days repeated them).
    const qint64 spanned = first.daysTo(last) + 1;
    axisX->setRange(QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0)));
    // One day gives 2 ticks and three days give 4, one at each midnight; from five days on it
    // stays at 6.
    axisX->setTickCount(static_cast<int>(std::min<qint64>(spanned + 1, 6)));
  }
  auto* axisY = new QValueAxis(chart);
  // A tenth of headroom above the highest value: 100 gives 110, and 153 gives 168 in whole
  // numbers.
  axisY->setRange(0, static_cast<qreal>(top + top / 10));
  axisY->setLabelFormat(QStringLiteral("%d"));
  // The series and axes must belong to the chart before they can be attached to each other.
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  for (QLineSeries* series : {speed, accuracy}) {
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    series->setPointsVisible(true);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The view takes over the new chart and hands the previous one back to the caller, so it is
  // deleted here; the first time that is the empty chart the view was created with.
  QChart* old = ChartDays->chart();
  ChartDays->setChart(chart);
  delete old;
  if (!days.empty())
    CalendarPractice->setSelectedDate(QDate::fromString(U(days.back().day), Qt::ISODate));
  // Selecting a date signals only when the date changes, so the label is also updated directly.
  // This covers an unchanged date with new answers, and a store with no days.
  CalendarPracticeClick();
}

// Compares dates as ISO text, the form in which the store's days are read. A day without practice,
// or a missing database, shows 0 answers.
void TFormProgress::CalendarPracticeClick() {
  const std::string day = CalendarPractice->selectedDate().toString(Qt::ISODate).toStdString();
  std::int64_t answers = 0;
  if (progress::Database* db = store_.Db()) {
    for (const progress::DayFigures& figures : progress::PractisedDays(*db))
      if (figures.day == day) answers = figures.answers;
  }
  LabelDayAnswers->setText(
      QStringLiteral("%1：%2 次作答").arg(QString::fromStdString(day)).arg(answers));
}

void TFormProgress::SettingsChange() {
  progress::Database* db = store_.Db();
  if (filling_ || db == nullptr) return;
  // A slow time no slower than the target measures nothing; the boxes keep them apart.
  if (SpinSlowMs->value() <= SpinTargetMs->value()) {
    // Keeps the correction from calling this method again. With both boxes at 2000 the slow time
    // becomes 2100, which its range of up to 20000 allows even for the highest target.
    filling_ = true;
    SpinSlowMs->setValue(SpinTargetMs->value() + 100);
    filling_ = false;
  }
  try {
    // Both settings are written whichever box changed. If the first write throws, the second is
    // skipped.
    progress::WriteConfidenceTimes(*db, {SpinTargetMs->value(), SpinSlowMs->value()});
    progress::WriteReviewSize(*db, SpinReviewSize->value());
  } catch (const progress::StoreError&) {
    // The store is busy or full: the page shows what it holds.
  }
  // Runs after a failed write too. The ranking uses the times read back from the store, not those
  // in the boxes.
  ShowRoots();
}

}  // namespace zm::trainer
