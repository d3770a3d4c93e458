// Speed of the progress store: a judged key release with the answer handed to the store and
// without (the same trainer, a host that drops it), and on a store of a million answers the
// queries the progress page and zmstats make (the weakest roots, the count and list of the
// reviews due, the days), beside a floor: one pass over the answer log, which the queries
// never make.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/trainer/quiet_host.h"
#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "common/scrambler.h"
#include "progress/calendar_days.h"
#include "progress/character_roots.h"
#include "progress/day_figures.h"
#include "progress/progress_store.h"
#include "progress/review_schedule.h"
#include "progress/root_confidence.h"
#include "trainer/core/trainer.h"

namespace zm::progress {
namespace {

using trainer::bench::QuietHost;
using trainer::bench::SteppingClock;

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f = std::filesystem::temp_directory_path() / "zm-progress-bench";
    std::filesystem::remove_all(f);
    std::filesystem::create_directories(f / "users");
    return f;
  }();
  return folder;
}

// One unit of 200 four-letter items; every key release of the loop is judged at the fourth.
void KeyPath(benchmark::State& state) {
  const bool recording = state.range(0) != 0;
  const std::filesystem::path folder = BenchFolder() / (recording ? "on" : "off");
  std::filesystem::create_directories(folder / "users");
  std::string items;
  for (int i = 0; i < 200; ++i)
    items += "<I c=\"字" + std::to_string(i) + "\" m=\"abcd\" t=\"BB8\"/>";
  const std::string xml =
      "<?xml version=\"1.0\"?><User StatusName=\"Train\" Score=\"0\" Date=\"2024-05-01\" "
      "HotKey=\"120\" ShowSimilarRoot=\"0\" WindowsLayout=\"1\" AutoTailTrainCount=\"0\" "
      "ShowHitSpeed=\"1\" DisplayType=\"1\"><Libs><Lib LibName=\"u\" LibNo=\"200\" Used=\"1\">" +
      items + "</Lib></Libs><Train LibName=\"u\" TotalTime=\"0\" Grade=\"0\"/></User>";
  ScramblerState scrambler;
  WriteScrambled(scrambler, folder / "users" / "user0.dat", Utf8ToCp936(xml));
  ProgressStore store;
  store.Open(folder / "users" / "user0.progress.sqlite3");
  QuietHost host(recording ? &store : nullptr);
  SteppingClock clock;
  trainer::SeededRandom random(1);
  trainer::Trainer trainer(host, clock, random, FoldersBesideProgram(folder, folder));
  trainer.FormCreate();
  trainer.ApplySelectedLibrary();
  std::int64_t answers = 0;
  for (auto _ : state) {
    for (const char c : std::string("abcd")) {
      trainer.SetInputText(trainer.View().EditInput + c);
      trainer.FormKeyUp(c - 'a' + 'A');
    }
    // The rows wait for the save, which is no part of the key path.
    if (++answers % 20000 == 0) {
      state.PauseTiming();
      store.Save();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(recording ? "recording" : "not recording");
}
BENCHMARK(KeyPath)->Arg(0)->Arg(1);

constexpr std::int64_t kAnswers = 1'000'000;

struct BigStore {
  DecompTable table;
  std::unique_ptr<CharacterRoots> roots;
  ProgressStore store;
};

// A million answers over a year, to the first 3,500 characters the decomposition table splits,
// a tenth of them wrong; saved a day at a time as the trainer saves.
BigStore& Big() {
  static const std::unique_ptr<BigStore> big = [] {
    auto made = std::make_unique<BigStore>();
    BigStore& b = *made;
    ScramblerState scrambler;
    b.table.LoadDecompTable(scrambler, ZM_PROGRAM_DIR);
    std::vector<std::string> characters;
    for (char32_t cp = 0x4E00; cp < 0x9FA4 && characters.size() < 3500; ++cp) {
      const std::string utf8 = {static_cast<char>(0xE0 | (cp >> 12)),
                                static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                                static_cast<char>(0x80 | (cp & 0x3F))};
      const DecompEntry* entry = b.table.DecompOf(Utf8ToCp936(utf8));
      if (entry && !entry->IsNote()) characters.push_back(utf8);
    }
    b.roots = std::make_unique<CharacterRoots>(b.table);
    b.store.Open(BenchFolder() / "users" / "big.sqlite3");
    const std::int64_t first = *DayNumber("2024-01-01");
    const std::int64_t perDay = kAnswers / 365 + 1;
    std::uint32_t seed = 7;
    for (std::int64_t n = 0; n < kAnswers; ++n) {
      seed = seed * 1664525 + 1013904223;
      const std::string& c = characters[(seed >> 8) % characters.size()];
      const bool right = (seed >> 4) % 10 != 0;
      b.store.Record(Answer{DayText(first + n / perDay) + "T10:00:00.000", "常用字一", c, "abcd",
                            right ? "abcd" : "abce", right, false,
                            static_cast<std::int64_t>(500 + (seed >> 12) % 3000), kSourceTraining});
      if ((n + 1) % perDay == 0) b.store.Save();
    }
    b.store.Save();
    return made;
  }();
  return *big;
}

void WeakRootsQuery(benchmark::State& state) {
  BigStore& big = Big();
  for (auto _ : state) {
    const std::vector<RootConfidence> weakest = WeakRoots(*big.store.Db(), *big.roots, {});
    benchmark::DoNotOptimize(weakest.data());
  }
}
BENCHMARK(WeakRootsQuery)->Unit(benchmark::kMillisecond);

void DueQuery(benchmark::State& state) {
  BigStore& big = Big();
  for (auto _ : state) {
    benchmark::DoNotOptimize(DueCount(*big.store.Db(), "2025-01-20"));
    benchmark::DoNotOptimize(DueItems(*big.store.Db(), "2025-01-20", 50).size());
  }
}
BENCHMARK(DueQuery)->Unit(benchmark::kMillisecond);

void DaysQuery(benchmark::State& state) {
  BigStore& big = Big();
  for (auto _ : state) benchmark::DoNotOptimize(PractisedDays(*big.store.Db()).size());
}
BENCHMARK(DaysQuery)->Unit(benchmark::kMillisecond);

// The floor: reading the whole log once, as a query without the store's summaries would.
void AnswerLogScan(benchmark::State& state) {
  BigStore& big = Big();
  for (auto _ : state)
    benchmark::DoNotOptimize(big.store.Db()->IntegerOf("SELECT sum(ms) FROM answers"));
}
BENCHMARK(AnswerLogScan)->Unit(benchmark::kMillisecond);

// The decomposition table read as roots, once for each showing of the page or zmstats run.
void CharacterRootsBuild(benchmark::State& state) {
  BigStore& big = Big();
  for (auto _ : state) {
    CharacterRoots roots(big.table);
    benchmark::DoNotOptimize(&roots);
  }
}
BENCHMARK(CharacterRootsBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zm::progress

BENCHMARK_MAIN();
