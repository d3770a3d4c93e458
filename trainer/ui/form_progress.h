#pragma once
// The progress page (F7, ":PROGRESS"): the roots weakest first, with their code, confidence,
// trend and slowest characters, and a root's characters with their codes once it is clicked;
// the reviews due today; speed and accuracy by day as a chart and the days practised on a
// calendar; the times a root's confidence is measured by and the size of the day's review.
// 弱项训练 and 今日复习 ask the main window for a pass of their items. It reads the progress
// store the main window keeps.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_table.h"
#include "common/decomp_table.h"
#include "progress/character_roots.h"
#include "progress/progress_store.h"
#include "progress/root_confidence.h"
#include "trainer/core/extra_unit.h"

class QCalendarWidget;
class QChartView;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextEdit;

namespace zm::trainer {

class TFormProgress : public QWidget {
  Q_OBJECT

 public:
  // `today` gives the local date, "yyyy-MM-dd"; `codes` may be empty.
  TFormProgress(progress::ProgressStore& store, const DecompTable& decomposition,
                const CodeTable& codes, std::function<std::string()> today);
  ~TFormProgress() override;

  // Reads the store afresh.
  void Refresh();

  // The characters 弱项训练 may take (UTF-8), the most frequent first.
  using Candidates = std::function<std::vector<std::string>()>;
  // Trains a unit of that name and those items.
  using PassStart = std::function<void(std::string_view, const std::vector<ExtraItem>&)>;
  void ConnectPasses(Candidates candidates, PassStart start);

  QLabel* LabelDueCount = nullptr;
  QTableWidget* TableWeakRoots = nullptr;
  QTextEdit* MemoRootCharacters = nullptr;
  QSpinBox* SpinTargetMs = nullptr;
  QSpinBox* SpinSlowMs = nullptr;
  QSpinBox* SpinReviewSize = nullptr;
  QChartView* ChartDays = nullptr;
  QCalendarWidget* CalendarPractice = nullptr;
  QLabel* LabelDayAnswers = nullptr;
  QPushButton* ButtonWeakTraining = nullptr;
  QPushButton* ButtonTodayReview = nullptr;

 protected:
  // Esc closes the page, back to the drill.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildRootsPart();
  void BuildDaysPart();
  void ShowRoots();
  void ShowDays();
  void TableWeakRootsClick(int row);
  void CalendarPracticeClick();
  void SettingsChange();
  // The item (UTF-8) with its codes from the code table, or a root's own code.
  std::optional<ExtraItem> WithCodes(const std::string& item) const;
  void ButtonWeakTrainingClick();
  void ButtonTodayReviewClick();

  progress::ProgressStore& store_;
  const DecompTable& decomposition_;
  const CodeTable& codes_;
  std::function<std::string()> today_;
  std::unique_ptr<progress::CharacterRoots> roots_;  // made at the first showing
  std::vector<progress::RootConfidence> weakest_;
  bool filling_ = false;  // the page sets its boxes itself
  Candidates candidates_;
  PassStart startPass_;
};

}  // namespace zm::trainer
