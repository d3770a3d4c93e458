#pragma once
// The About box: the program's name and version, and where the data set comes from and under
// which licences. It is not modal; the main window waits disabled until it is closed.

#include <QWidget>
#include <filesystem>

class QLabel;
class QPushButton;

namespace zm::trainer {

class TAboutBox : public QWidget {
  Q_OBJECT

 public:
  explicit TAboutBox(const std::filesystem::path& programFolder);

  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* OKButton = nullptr;

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zm::trainer
