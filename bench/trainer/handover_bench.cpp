// The hand-over from the splash to the main window, in the process and offscreen: from the
// learner's click to the main window shown and painted whole, beside an empty Qt window shown
// and painted. Measured with the main window made ready while the splash showed (the
// launcher's first tick, as the program runs) and without (the unit opened directly, as before).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "common/program_folders.h"
#include "trainer/ui/form_main.h"
#include "trainer/ui/form_start.h"

namespace zm::trainer {
namespace {

// Shows a window and waits until every paint it asked for is done.
void ShowPainted(QWidget& window) {
  window.show();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void BM_EmptyWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(797, 536);
    ShowPainted(window);
    state.PauseTiming();
    window.close();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EmptyWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): 1 with the main window made ready during the splash, 0 without.
void BM_ClickToMainWindowShown(benchmark::State& state) {
  const std::filesystem::path program = ZM_PROGRAM_DIR;
  for (auto _ : state) {
    state.PauseTiming();
    char name[] = "/tmp/zmbench.XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(name);
    std::filesystem::copy(program, folder, std::filesystem::copy_options::recursive);
    {
      TFormStart launcher(folder);
      auto main = std::make_unique<TFormMain>(FoldersBesideProgram(folder, folder), &launcher);
      launcher.SetMainForm(main.get());
      launcher.show();
      if (state.range(0) == 1) {
        launcher.Timer2->start();
        QTest::qWaitFor([&] { return !launcher.Timer2->isActive(); });
      } else {
        main->Handle([&] { main->Core().ApplySelectedLibrary(); });
      }
      QCoreApplication::processEvents();
      state.ResumeTiming();
      launcher.StartLearning();
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      state.PauseTiming();
      main.reset();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClickToMainWindowShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zm::trainer

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
