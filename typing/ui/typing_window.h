#pragma once
// The typing window (跟打): a text above, marked as it is typed; the ideal's codes as hints over
// what comes; the built-in table engine's code and candidates; the live figures; and, once a
// run ends, its result line, the ideal beside what was typed, the slow and wrong characters
// with their codes and roots, and the runs so far on a chart. Opened from the trainer by F6 and
// ":TYPING".

#include <QElapsedTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/decomp_table.h"
#include "typing/core/candidate_table.h"
#include "typing/core/run_store.h"
#include "typing/core/text_source.h"
#include "typing/core/typing_session.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QTimer;
class QChartView;

namespace zm::typing {

class TypingWindow : public QWidget {
  Q_OBJECT

 public:
  // `decomps` may be none: the slow characters then show without their roots. `runs` keeps the
  // finished runs and outlives the window.
  TypingWindow(std::filesystem::path dataFolder, RunKeeper& runs, const DecompTable* decomps,
               QWidget* parent = nullptr);
  ~TypingWindow() override;

  // Shows the window, loading the candidate table the first time.
  void Open();

  // What the buttons do; the tests call them as the learner's clicks would.
  void LoadClipboard();
  void LoadFile(const QString& path);
  void LoadBuiltIn(int index);  // 0..2 the frequency groups, 3.. the books of fortunes-zh
  void RetypeSegment();
  void NextSegment();
  void Retrain();
  void CopyResult();

  TypingSession& Session() { return *session_; }
  bool TableLoaded() const { return !table_.Empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildResultPanel(QWidget* parent);
  void ShowMessage(const std::string& utf8);
  void TakeLoaded(const LoadedText& loaded);
  void StartShownRun();
  void TypeKey(char key);
  void OutsideTextEdited(const QString& text);

  void Render();
  void RenderTextMarks();
  void RenderHints();
  void RenderCode();
  void RenderFigures();
  void FinishRun();
  void RenderResult();
  void RenderChart();
  std::int64_t NowMs() const { return clock_.elapsed(); }

  std::filesystem::path dataFolder_;
  RunKeeper* runs_;
  const DecompTable* decomps_;
  CandidateTable table_;
  FrequencyGroups frequency_;
  std::unique_ptr<TypingSession> session_;
  QElapsedTimer clock_;
  std::mt19937 random_{std::random_device{}()};
  std::vector<long> nextFortune_;  // the next piece of each book, in order
  // What the text pane shows, so that a key redraws only what it changed.
  const TypingRun* shownRun_ = nullptr;
  std::vector<int> utf16Starts_;
  std::vector<std::uint8_t> shownMarks_;
  std::size_t shownCaret_ = 0;
  bool resultShown_ = false;
  QString outsideCommitted_;  // what the outside input method has committed so far

 public:
  // Controls, by their names.
  QPushButton* ButtonPaste = nullptr;
  QPushButton* ButtonOpenFile = nullptr;
  QComboBox* ComboBuiltIn = nullptr;
  QCheckBox* CheckRandom = nullptr;
  QSpinBox* SpinSegmentSize = nullptr;
  QComboBox* ComboHints = nullptr;
  QComboBox* ComboInputMethod = nullptr;
  QLabel* LabelTextName = nullptr;
  QTextEdit* RichEditText = nullptr;
  QLabel* LabelHints = nullptr;
  QLineEdit* EditInput = nullptr;
  QLineEdit* EditOutsideInput = nullptr;
  QLabel* LabelCandidates = nullptr;
  QLabel* LabelFigures = nullptr;
  QLabel* LabelEstimates = nullptr;
  QLabel* LabelMessage = nullptr;
  QFrame* PanelResult = nullptr;
  QLabel* LabelResult = nullptr;
  QPushButton* ButtonCopyResult = nullptr;
  QPushButton* ButtonRetype = nullptr;
  QPushButton* ButtonNextSegment = nullptr;
  QPushButton* ButtonRetrain = nullptr;
  QTextEdit* RichEditIdeal = nullptr;
  QTextEdit* RichEditSlowWrong = nullptr;
  QChartView* ChartRuns = nullptr;
  QTimer* TimerFigures = nullptr;
};

}  // namespace zm::typing
