#include "trainer/ui/form_angel.h"

#include "trainer/ui/form_main.h"

namespace zm::trainer {

TFormAngel::TFormAngel(TFormMain& main, CodeTable& table, DecompTable& decomposition,
                       const std::filesystem::path& dataFolder) {
  setObjectName("TFormAngel");
  // A missing table leaves it empty: words then have no code to drill, and nothing else fails.
  ScramblerState scrambler;
  table.LoadCodeTable(scrambler, dataFolder);
  main.SetCodeTable(table);
  // Likewise: without it no answer is traced back to the roots of its characters.
  decomposition.LoadDecompTable(scrambler, dataFolder);
  main.SetDecompTable(decomposition);
}

}  // namespace zm::trainer
