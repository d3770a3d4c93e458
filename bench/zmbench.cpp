// Speed of the code dictionary on the default data set of the program folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/code_table.h"
#include "common/cp936_text.h"
#include "common/decomp_table.h"
#include "common/scrambler.h"

namespace {

const std::filesystem::path kProgramDir = ZM_PROGRAM_DIR;

bool NeedFile(benchmark::State& state, const std::filesystem::path& file) {
  if (std::filesystem::exists(file)) return true;
  state.SkipWithError(("missing " + file.string() + ": build the default data first").c_str());
  return false;
}

// The yardstick of the two below: the same file read into a string, nothing else.
void BM_ReadPlain(benchmark::State& state) {
  const auto file = kProgramDir / "data" / "zmmb.en";
  if (!NeedFile(state, file)) return;
  for (auto _ : state) benchmark::DoNotOptimize(zm::ReadWholeFile(file));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond);

void BM_ReadScrambled(benchmark::State& state) {
  const auto file = kProgramDir / "data" / "zmmb.en";
  if (!NeedFile(state, file)) return;
  zm::ScramblerState s;
  for (auto _ : state) benchmark::DoNotOptimize(zm::ReadScrambled(s, file));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}
BENCHMARK(BM_ReadScrambled)->Unit(benchmark::kMillisecond);

void BM_LoadCodeTable(benchmark::State& state) {
  if (!NeedFile(state, kProgramDir / "data" / "zmmb.en")) return;
  zm::ScramblerState s;
  zm::CodeTable table;
  for (auto _ : state) benchmark::DoNotOptimize(table.LoadCodeTable(s, kProgramDir));
}
BENCHMARK(BM_LoadCodeTable)->Unit(benchmark::kMillisecond);

void BM_LoadDecompTable(benchmark::State& state) {
  if (!NeedFile(state, kProgramDir / "data" / "zmcz.en")) return;
  zm::ScramblerState s;
  zm::DecompTable table;
  for (auto _ : state) benchmark::DoNotOptimize(table.LoadDecompTable(s, kProgramDir));
}
BENCHMARK(BM_LoadDecompTable)->Unit(benchmark::kMillisecond);

// Lookups cycle through keys of different lengths, as a learner's input would.
void LookUp(benchmark::State& state, const std::vector<std::string>& keys) {
  zm::ScramblerState s;
  static zm::CodeTable table;
  static const bool loaded = table.LoadCodeTable(s, kProgramDir);
  if (!loaded) {
    state.SkipWithError("missing data/zmmb.en");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table.CodeOf(keys[i]));
    i = (i + 1) % keys.size();
  }
}

void BM_CodeOfHit(benchmark::State& state) {
  LookUp(state, {zm::Utf8ToCp936("郑"), zm::Utf8ToCp936("郑码"), zm::Utf8ToCp936("一无可取"),
                 zm::Utf8ToCp936("学习"), zm::Utf8ToCp936("的")});
}
BENCHMARK(BM_CodeOfHit);

void BM_CodeOfMiss(benchmark::State& state) {
  LookUp(state, {"abc", zm::Utf8ToCp936("郑码查询工具"), zm::Utf8ToCp936("　"), "x",
                 zm::Utf8ToCp936("码郑")});
}
BENCHMARK(BM_CodeOfMiss);

}  // namespace

BENCHMARK_MAIN();
