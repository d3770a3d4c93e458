#pragma once
// The dictionary holder: an invisible window that loads the code table and the decomposition
// table once, from the program's data folder, into tables that main() owns, so that they
// outlive the main window and its core that read them.

#include <QWidget>
#include <filesystem>

#include "common/code_table.h"
#include "common/decomp_table.h"

namespace zm::trainer {

class TFormMain;

class TFormAngel : public QWidget {
  Q_OBJECT

 public:
  TFormAngel(TFormMain& main, CodeTable& table, DecompTable& decomposition,
             const std::filesystem::path& dataFolder);
};

}  // namespace zm::trainer
