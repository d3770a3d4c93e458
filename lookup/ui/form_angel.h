#pragma once
// TFormAngel: codepeek's help window, which also holds the code dictionary. Making it loads
// the code table, then the decomposition table, then the help text.

#include <QString>
#include <QWidget>
#include <filesystem>

#include "common/code_table.h"
#include "common/decomp_table.h"
#include "common/scrambler.h"

class QPlainTextEdit;
class QToolButton;

namespace zm {

class TFormAngel : public QWidget {
  Q_OBJECT

 public:
  TFormAngel(const std::filesystem::path& programFolder, ScramblerState& state);

  const CodeTable& codeTable() const { return codes_; }
  const DecompTable& decompTable() const { return decomps_; }

  // Why the help text could not be shown, or empty when it was.
  const QString& helpError() const { return helpError_; }

  // Shows the window (again) in front.
  void ShowHelp();

 private:
  void LoadHelpText(const std::filesystem::path& programFolder);

  CodeTable codes_;
  DecompTable decomps_;
  QString helpError_;
  QPlainTextEdit* Memo1;
  QToolButton* SpeedButton1;
};

}  // namespace zm
