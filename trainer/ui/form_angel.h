#pragma once
// The dictionary holder: an invisible window that loads the code table once, from the program's
// data folder, into a table that main() owns, so that the table outlives the main window's core
// that reads it.

#include <QWidget>
#include <filesystem>

#include "common/code_table.h"

namespace zm::trainer {

class TFormMain;

class TFormAngel : public QWidget {
  Q_OBJECT

 public:
  TFormAngel(TFormMain& main, CodeTable& table, const std::filesystem::path& dataFolder);
};

}  // namespace zm::trainer
