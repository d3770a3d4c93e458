#include "trainer/ui/form_angel.h"

#include "trainer/ui/form_main.h"

namespace zm::trainer {

TFormAngel::TFormAngel(TFormMain& main, CodeTable& table) {
  setObjectName("TFormAngel");
  Trainer& core = main.Core();
  // A missing table leaves it empty: words then have no code to drill, and nothing else fails.
  table.LoadCodeTable(core.Scrambler(), core.DataFolder());
  core.SetCodeTable(&table);
}

}  // namespace zm::trainer
