#pragma once
// TFormAngel: codepeek's help window, which also holds the code dictionary. Making it loads
// the help text; the dictionary, loaded on another thread, is handed to it when it is ready.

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
  explicit TFormAngel(const std::filesystem::path& programFolder);

  void TakeDictionary(std::unique_ptr<Dictionary> dictionary) {
    dictionary_ = std::move(dictionary);
  }

  const CodeTable& codeTable() const { return dictionary_->codes; }
  const DecompTable& decompTable() const { return dictionary_->decomps; }

  // Why the help text could not be shown, or empty when it was.
  const QString& helpError() const { return helpError_; }

  // Shows the window (again) in front. Its controls are made when it is first shown, so that
  // they cost the start nothing.
  void ShowHelp();

 private:
  void LoadHelpText(const std::filesystem::path& programFolder);
  void CreateControls();

  std::unique_ptr<Dictionary> dictionary_;
  QString helpError_;
  QString helpText_;
  QPlainTextEdit* Memo1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
};

}  // namespace zm
