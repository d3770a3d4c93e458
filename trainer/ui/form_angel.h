#pragma once
// The dictionary holder: an invisible window that loads the code table once, through the main
// window's scrambler and program folder, and keeps it for the whole run.

#include <QWidget>

#include "common/code_table.h"

namespace zm::trainer {

class TFormMain;

class TFormAngel : public QWidget {
  Q_OBJECT

 public:
  explicit TFormAngel(TFormMain& main);

 private:
  CodeTable table_;
};

}  // namespace zm::trainer
