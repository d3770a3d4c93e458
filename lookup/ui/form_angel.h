#pragma once
// TFormAngel: codepeek's help window, which also holds the code dictionary. It is made with
// the loaded dictionary and loads the help text.

#include <QString>
#include <QWidget>
#include <filesystem>

#include <memory>

#include "lookup/core/dictionary.h"

class QPlainTextEdit;
class QToolButton;

namespace zm {

class TFormAngel : public QWidget {
  Q_OBJECT

 public:
  TFormAngel(const std::filesystem::path& programFolder, std::unique_ptr<Dictionary> dictionary);

  const CodeTable& codeTable() const { return dictionary_->codes; }
  const DecompTable& decompTable() const { return dictionary_->decomps; }

  // Why the help text could not be shown, or empty when it was.
  const QString& helpError() const { return helpError_; }

  // Shows the window (again) in front.
  void ShowHelp();

 private:
  void LoadHelpText(const std::filesystem::path& programFolder);

  std::unique_ptr<Dictionary> dictionary_;
  QString helpError_;
  QPlainTextEdit* Memo1;
  QToolButton* SpeedButton1;
};

}  // namespace zm
