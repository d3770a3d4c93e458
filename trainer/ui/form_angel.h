#pragma once
// The dictionary holder: an invisible window that loads the code table once, through the main
// window's scrambler and program folder, into a table that main() owns, so that the table
// outlives the main window's core that reads it.

#include <QWidget>

#include "common/code_table.h"

namespace zm::trainer {

class TFormMain;

class TFormAngel : public QWidget {
  Q_OBJECT

 public:
  TFormAngel(TFormMain& main, CodeTable& table);
};

}  // namespace zm::trainer
