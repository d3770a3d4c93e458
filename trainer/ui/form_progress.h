#pragma once
// The progress page (F7, ":PROGRESS"): the roots weakest first, with their code, confidence,
// trend and slowest characters, and a root's characters with their codes once it is clicked;
// the reviews due today; speed and accuracy by day as a chart and the days practised on a
// calendar; the times a root's confidence is measured by and the size of the day's review.
// It reads the progress store the main window keeps.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/code_table.h"
#include "common/decomp_table.h"
#include "progress/character_roots.h"
#include "progress/progress_store.h"
#include "progress/root_confidence.h"

class QCalendarWidget;
class QChartView;
class QLabel;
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

  QLabel* LabelDueCount = nullptr;
  QTableWidget* TableWeakRoots = nullptr;
  QTextEdit* MemoRootCharacters = nullptr;
  QSpinBox* SpinTargetMs = nullptr;
  QSpinBox* SpinSlowMs = nullptr;
  QSpinBox* SpinReviewSize = nullptr;
  QChartView* ChartDays = nullptr;
  QCalendarWidget* CalendarPractice = nullptr;
  QLabel* LabelDayAnswers = nullptr;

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

  progress::ProgressStore& store_;
  const DecompTable& decomposition_;
  const CodeTable& codes_;
  std::function<std::string()> today_;
  std::unique_ptr<progress::CharacterRoots> roots_;  // made at the first showing
  std::vector<progress::RootConfidence> weakest_;
  bool filling_ = false;  // the page sets its boxes itself
};

}  // namespace zm::trainer
