// save_loop PROGRAM_FOLDER [SAVES]: saves the learner's document of PROGRAM_FOLDER again and
// again through the trainer's own save path (StoreSettings, then SaveUserDocument), so that a
// test can kill it at any moment and look at what is left on disk.
//
// Every save is one generation g, marked in two places far apart in the file after the
// trainer has stored its figures: the root's Score at its start and the status element's
// TotalTime at its end. Each run goes on from the
// generation it finds in the document, prints "ready" once the document is loaded and every g
// once it is saved. Without SAVES it saves until it is killed. Exit status 2: a save failed.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/trainer/recording_host.h"
#include "trainer/core/trainer.h"

int main(int argc, char** argv) {
  using namespace zm::trainer;
  if (argc < 2) {
    std::fputs("usage: save_loop PROGRAM_FOLDER [SAVES]\n", stderr);
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  const long saves = argc > 2 ? std::atol(argv[2]) : -1;

  test::RecordingHost host;
  test::FixedClock clock;
  SeededRandom random(1);
  Trainer trainer(host, clock, random, zm::FoldersBesideProgram(folder, folder));
  trainer.FormCreate();
  if (!trainer.DocumentUsable() || !trainer.ApplySelectedLibrary()) {
    std::fputs("save_loop: the document cannot be used\n", stderr);
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  std::int32_t generation = trainer.Figures().TotalTime();
  for (long done = 0; saves < 0 || done < saves; ++done) {
    ++generation;
    trainer.StoreSettings();
    trainer.Document().Root().attribute("Score").set_value(generation);
    trainer.Records().Status().attribute("TotalTime").set_value(generation);
    // Three turns of the layout key: changes for the save to write that bring the layout back,
    // so that every generation's text differs only in its marks.
    for (int turn = 0; turn < 3; ++turn) trainer.CycleWindowLayout();
    trainer.SaveUserDocument();
    if (trainer.Changes().Count() != 0) return 2;
    std::printf("%d\n", generation);
    std::fflush(stdout);
  }
  return 0;
}
