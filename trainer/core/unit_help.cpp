// The unit help shown on the library panel; the document lives beside the program.

#include "trainer/core/trainer.h"

namespace zm::trainer {

void Trainer::LoadUnitHelpDocument() { unitHelp_.Load(programFolder_ / "help" / "unithelp.txt"); }

std::string Trainer::UnitHelpOf(std::string_view helpKey) {
  bool added = false;
  std::string text = unitHelp_.HelpOf(helpKey, added);
  if (added) SaveUnitHelpDocument();
  return text;
}

void Trainer::SaveUnitHelpDocument() { unitHelp_.Save(); }

}  // namespace zm::trainer
