#pragma once
// The help window: the topics of help/help.txt on the left, the chosen topic's text on the
// right. It opens from the main window, which waits disabled until "返　回" or Esc.

#include <QWidget>
#include <filesystem>

#include "common/program_folders.h"
#include "trainer/core/general_help.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace zm::trainer {

class TFormHelp : public QWidget {
  Q_OBJECT

 public:
  // help/help.txt is read from and written to the work folder (read as shipped until the
  // learner's own copy exists), the pictures come from the data folder.
  explicit TFormHelp(const ProgramFolders& folders);

  // Loads the help afresh and shows the topic shown last; `editable` after ":MODIFYHELP".
  void Open(bool editable);
  const GeneralHelp& Core() const { return help_; }

  QLabel* Image2 = nullptr;
  QListWidget* ListBox = nullptr;
  QLabel* LabelTitle = nullptr;
  QTextEdit* MemoHelp = nullptr;
  QPushButton* SpeedButton1 = nullptr;

 signals:
  // The learner went back to the main window.
  void Back();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Render();
  void ListBoxClick(int row);
  void MemoHelpChange();
  void SpeedButton1Click();

  std::filesystem::path helpFile_;
  std::filesystem::path shippedHelpFile_;
  GeneralHelp help_;
};

}  // namespace zm::trainer
